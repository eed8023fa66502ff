#pragma once

#include "packages/zones/Runtime/Secondary/IZoneBuildJobView.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Zones {

// The construction widget over a zone being built: its progress, the time left and, over a zone at the top of
// the tree, a cone. The widget over a room inside another stands back a little (its background fades).
class BrovanZoneBuildJobView final : public Platform::Engine::ClonableComponent<BrovanZoneBuildJobView>,
                                     public Tamsel::Zones::IZoneBuildJobView {
public:
    static constexpr float BACKGROUND_REDUCED_ALPHA = 0.7f;
    static constexpr float BACKGROUND_FULL_ALPHA = 1.0f;
    static constexpr int REMAINING_TIME_UNITS = 3;
    static constexpr const char* NO_PIVOT_ERROR =
        "#BUILD# El pivote para el indicador de construccion no esta asignado";

    Platform::Engine::Ref<Platform::Engine::SceneObject> cone;
    Platform::Engine::Ref<Platform::UI::Text> remainingTimeLabel;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> background;
    Platform::Engine::Ref<Platform::UI::Slider> progressSlider;

    static void DescribeFields(Platform::Fields::Fields<BrovanZoneBuildJobView>& f) {
        f("cone", &BrovanZoneBuildJobView::cone);
        f("remainingTimeLabel", &BrovanZoneBuildJobView::remainingTimeLabel);
        f("background", &BrovanZoneBuildJobView::background);
        f("progressSlider", &BrovanZoneBuildJobView::progressSlider);
    }

    BrovanZoneBuildJobView() = default;
    // A copy's parts are its own (its template's are where the template is).
    BrovanZoneBuildJobView(const BrovanZoneBuildJobView& other);

    Tamsel::Zones::ZoneController* Zone() const override { return zone; }
    void Initialize() override {}
    // Forgets the zone.
    void Dispose() override { zone = nullptr; }
    // Scaled and placed by the zone's view: at its build pivot, or (logged) at the view itself.
    void BindTo(Tamsel::Zones::ZoneController& zone) override;
    void ShowSpeed(std::int32_t) override {}
    void ShowProgress(float progress) override;
    // Seconds, to days, in at most three units.
    void ShowRemainingTime(float remainingTime) override;
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }

private:
    void BindToCopy();

    Tamsel::Zones::ZoneController* zone = nullptr;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> coneInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> labelInCopy;
    Platform::Engine::CopiedRef<Platform::UI::CanvasGroup> backgroundInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Slider> sliderInCopy;
};

} // namespace Tamsel::Brovan::Zones
