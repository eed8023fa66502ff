/*
 * Picks a language from an ordered list of sources and switches the localisation package to it.
 * SelectLanguage only chooses, while DoStart performs the switch and turns any failure into a log
 * entry.
 */
#include "BaseGame/Tasks/TaskInitLocale.h"

#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Utils/LanguageUtil.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace Tamsel::Game::Tasks {

using Platform::Engine::Log;
using Platform::Localization::LanguageCode;
using Platform::Localization::Localization;

namespace {

// The package's language of that name, when it has a table for it.
std::optional<LanguageCode> PackageLanguage(std::string_view name) {
    const std::optional<LanguageCode> code = Platform::Localization::ParseLanguageCode(name);
    if (!code) return std::nullopt;
    const std::vector<LanguageCode> languages = Localization::Languages();
    // A name can parse to a valid code and still have no table, so both are required.
    if (std::find(languages.begin(), languages.end(), *code) == languages.end()) return std::nullopt;
    return code;
}

// Bridges two separate enums by name: the settings' member becomes text, which PackageLanguage
// then parses into the package's own code.
std::string_view NameOf(Core::KernelSettings::LANGUAGE_CODE code) {
    for (const auto& [member, name] : EnumFieldNames(code))
        if (member == code) return name;
    return {};
}

} // namespace

void TaskInitLocale::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _kernelSettings = container.TryResolve<Core::KernelSettings>();
}

LanguageCode TaskInitLocale::SelectLanguage() const {
    using Forced = Core::KernelSettings::LANGUAGE_CODE;
    // The null check comes before the settings are read, so a container without them simply falls
    // through to the stored language.
    if (Platform::Engine::Application::isDevelopmentBuild() && _kernelSettings &&
        _kernelSettings->forcedLanguage != Forced::DISABLED) {
        const std::string_view forced = NameOf(_kernelSettings->forcedLanguage);
        if (std::optional<LanguageCode> code = PackageLanguage(forced)) return *code;
        Log::Warning("#Localization# The forced language " + std::string(forced) +
                     " has no table; the player's language is used");
    }
    if (std::optional<LanguageCode> code = PackageLanguage(Localization::StoredLanguage())) return *code;
    // The last resort is not checked against the package's tables here; if the switch to it is
    // refused, DoStart logs that.
    return Core::Game::Utils::LanguageUtil::GetLanguageCode(Core::Game::Utils::LanguageUtil::GetDeviceLanguage());
}

void TaskInitLocale::DoStart() {
    dontRunAgain = true;
    try {
        // The selection runs inside the try as well, so an exception thrown while choosing cannot
        // keep the step from reaching Complete.
        if (!Localization::SwitchLanguage(SelectLanguage())) Log::Error("Local localization loading failed");
    } catch (const std::exception& e) {
        Log::Error(std::string("Local localization loading exception: ") + e.what());
    } catch (...) {
        Log::Error("Local localization loading exception: unknown");
    }
    Complete();
}

} // namespace Tamsel::Game::Tasks
