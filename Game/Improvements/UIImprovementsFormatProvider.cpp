/*
 * Fills the number into an improvement's description, with the stat it improves deciding the
 * format. Two short lists name the exceptions, and a stat in neither is shown as a percentage.
 */
#include "Game/Improvements/UIImprovementsFormatProvider.h"

#include "Game/Utils/BrovanExtensionUtils.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Tamsel::Brovan::Game::Improvements {

namespace {

constexpr std::array<std::string_view, 2> UNCHANGED{"BUILD_ZONE", "UPGRADE_QUEUE_LAWYER_OFFICE"};
// A new stat that counts whole things has to be added here, or it will be formatted as a
// percentage.
constexpr std::array<std::string_view, 5> COUNTS{"LESS_PARALEGAL", "LESS_DETECTIVE", "LESS_ARCHIVE",
                                                 "UPGRADE_QUEUE_RECEPTION", "STORAGE_CAPACITY"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string ReplaceFirstArgument(std::string text, const std::string& value) {
    constexpr std::string_view placeholder = "{0}";
    // Replaces each "{0}", not just one. The search resumes after the inserted value, so a value
    // that itself held "{0}" could not loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

std::string UIImprovementsFormatProvider::GetDescriptionTextFormatted(
    const Brovan::Improvements::ImprovementModel& improvement) const {
    const std::string description = improvement.Description();
    const std::string& stat = improvement.StatToImprove();
    if (In(UNCHANGED, stat)) return description;
    // The figure is the total at that level, not the gain: factor 2 at level 3 gives 2 * 4 = 8, or
    // 6 if 3 is the maximum.
    const int levels = improvement.IsAtMaxLevel() ? improvement.Level() : improvement.Level() + 1;
    const float value = improvement.StatImproveFactor() * static_cast<float>(levels);
    if (In(COUNTS, stat)) return ReplaceFirstArgument(description, Utils::BrovanExtensionUtils::FormatAsInt(value));
    return ReplaceFirstArgument(description,
                                Utils::BrovanExtensionUtils::ToPercentageOptionalDecimals(value, 2, false));
}

} // namespace Tamsel::Brovan::Game::Improvements
