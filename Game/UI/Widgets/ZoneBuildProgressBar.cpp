/*
 * Shows a zone's build on a slider and two labels, switching between the running build and the
 * full duration of the next level. SetZone only stores the zone; the display changes at the next
 * Refresh, which each tick also calls.
 */
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Localization/Localization.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;

// Rounding up keeps a part of a second from being lost: 90.2 seconds becomes 91.
std::int32_t ZoneBuildProgressBar::GetBuildDuration(const Tamsel::Zones::ZoneController& zone) {
    return static_cast<std::int32_t>(std::ceil(zone.Model().GetBuildDuration(zone.Model().level + 1)));
}

void ZoneBuildProgressBar::Refresh() {
    if (!zone) return;
    // HasBuild is tested before Build() is used, and the resulting flag guards the later Build()
    // calls too.
    const bool building = zone->HasBuild() && zone->Build().IsBuilding();
    if (Platform::UI::Slider* bar = slider.Get()) bar->SetValue(building ? zone->Build().Progress() : 0.0f);
    const float seconds = building ? zone->Build().RemainingTime() : static_cast<float>(GetBuildDuration(*zone));
    if (Platform::UI::Text* label = timeLabel.Get())
        label->text = TimeExtensionsUtil::ToShortReadableTime(seconds, -1, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                              TimeExtensionsUtil::TIME_UNIT::DAY);
    if (Platform::UI::Text* label = captionLabel.Get())
        label->text = Platform::Localization::Localization::GetText(building ? TIME_LEFT_KEY : TIME_KEY, "UI");
}

} // namespace Tamsel::Brovan::Game::UI
