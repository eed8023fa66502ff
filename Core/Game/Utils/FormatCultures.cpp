/*
 * Keeps the number formats used for amounts. The first request reads all of them together and
 * later ones reuse that result until Reset drops it, so a culture change shows only after a Reset.
 * One mutex guards the cache.
 */
#include "Core/Game/Utils/FormatCultures.h"

#include "Platform/Engine/Device.h"
#include "Platform/Globalization/CultureInfo.h"

#include <mutex>
#include <optional>

namespace Tamsel::Core::Game::Utils {
namespace {

using Platform::Globalization::CultureInfo;
using Platform::Globalization::NumberFormatInfo;

struct Sources {
    NumberFormatInfo deviceLanguage;
    NumberFormatInfo current;
    NumberFormatInfo space;
};

Sources Read() {
    Sources sources;
    sources.current = CultureInfo::CurrentCulture().numberFormat();
    // The fallback when no culture bears the device language's name or no specific culture can be
    // created for it.
    sources.deviceLanguage = sources.current;
    const std::string_view languageName = Platform::Engine::ToString(Platform::Engine::Device::systemLanguage());
    for (const CultureInfo& culture : CultureInfo::GetCultures())
        if (culture.englishName() == languageName) {
            if (const CultureInfo* specific = CultureInfo::CreateSpecificCulture(culture.twoLetterISOLanguageName()))
                sources.deviceLanguage = specific->numberFormat();
            break;
        }
    // Starts from the invariant culture, so only the group separator differs from it.
    sources.space = CultureInfo::InvariantCulture().numberFormat();
    sources.space.numberGroupSeparator = std::string(1, ' ');
    return sources;
}

std::mutex guard;
std::optional<Sources> sources;

// Call only with `guard` held, as it may fill the cache.
const Sources& Get() {
    if (!sources) sources = Read();
    return *sources;
}

} // namespace

// Returns a copy made under the lock, so a later Reset can't invalidate it.
NumberFormatInfo FormatCultures::DeviceLanguage() {
    std::lock_guard lock(guard);
    return Get().deviceLanguage;
}

NumberFormatInfo FormatCultures::Current() {
    std::lock_guard lock(guard);
    return Get().current;
}

NumberFormatInfo FormatCultures::Space() {
    std::lock_guard lock(guard);
    return Get().space;
}

void FormatCultures::Reset() {
    std::lock_guard lock(guard);
    sources.reset();
}

} // namespace Tamsel::Core::Game::Utils
