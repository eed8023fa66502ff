#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// A zone's build: the slider fills with the build's progress while it runs (empty before), the time label shows
// the time left, or the whole build time before it starts, under its caption.
class ZoneBuildProgressBar : public Core::UI::BaseWidget {
public:
    static constexpr const char* TIME_LEFT_KEY = "UI_BUILD_TIME_LEFT";
    static constexpr const char* TIME_KEY = "UI_BUILD_TIME";

    Platform::Engine::Ref<Platform::UI::Slider> slider;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;
    Platform::Engine::Ref<Platform::UI::Text> captionLabel;

    static void DescribeFields(Platform::Fields::Fields<ZoneBuildProgressBar>& f) {
        f("slider", &ZoneBuildProgressBar::slider);
        f("timeLabel", &ZoneBuildProgressBar::timeLabel);
        f("captionLabel", &ZoneBuildProgressBar::captionLabel);
    }

    // The zone lives with its scene's zones, as long as the menu that shows it.
    void SetZone(const Tamsel::Zones::ZoneController* shown) { zone = shown; }
    void Refresh();

    // The next level's build time in whole seconds, rounded up.
    static std::int32_t GetBuildDuration(const Tamsel::Zones::ZoneController& zone);

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override { zone = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float) override { Refresh(); }

private:
    const Tamsel::Zones::ZoneController* zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
