/*
 * Shows a zone's build job in the scene: BindTo places and styles the indicator for a zone, then
 * ShowProgress and ShowRemainingTime update its slider and label. The view can be cloned, so each
 * of these first runs BindToCopy, which turns the widget references over to the copy. A widget
 * whose reference is empty is skipped.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobView.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Zones {

using Tamsel::Core::Game::Utils::TimeExtensionsUtil;

// The references copied here are still those of the source, so each is remembered along with the
// source's object, for BindToCopy to apply later. The zone is not copied: a copy gets its own
// through BindTo.
BrovanZoneBuildJobView::BrovanZoneBuildJobView(const BrovanZoneBuildJobView& other)
    : ClonableComponent(other), IZoneBuildJobView(other), cone(other.cone),
      remainingTimeLabel(other.remainingTimeLabel), background(other.background), progressSlider(other.progressSlider) {
    coneInCopy.Remember(other.gameObject(), other.cone);
    labelInCopy.Remember(other.gameObject(), other.remainingTimeLabel);
    backgroundInCopy.Remember(other.gameObject(), other.background);
    sliderInCopy.Remember(other.gameObject(), other.progressSlider);
}

void BrovanZoneBuildJobView::BindToCopy() {
    coneInCopy.Apply(gameObject(), cone);
    labelInCopy.Apply(gameObject(), remainingTimeLabel);
    backgroundInCopy.Apply(gameObject(), background);
    sliderInCopy.Apply(gameObject(), progressSlider);
}

void BrovanZoneBuildJobView::BindTo(Tamsel::Zones::ZoneController& boundZone) {
    BindToCopy();
    zone = &boundZone;
    // A zone with a parent hides the cone and gets the reduced background alpha; one without shows
    // the cone at full alpha.
    const bool hasParent = boundZone.ParentZone() != nullptr;
    if (Platform::Engine::SceneObject* coneObject = cone.Get()) coneObject->SetActive(!hasParent);
    if (Platform::UI::CanvasGroup* group = background.Get())
        group->alpha = hasParent ? BACKGROUND_REDUCED_ALPHA : BACKGROUND_FULL_ALPHA;
    const auto* game = dynamic_cast<BrovanZoneController*>(&boundZone);
    // Null for a zone of another kind or one without a view; the indicator then keeps its scale
    // and place.
    const BrovanZoneView* view = game ? game->View() : nullptr;
    Platform::Engine::Transform& own = transform();
    if (view) own.localScale = glm::vec3(view->buildIndicatorScale);
    if (const Platform::Engine::SceneObject* pivot = view ? view->buildIndicatorPivot.Get() : nullptr) {
        own.SetPositionAndRotation(pivot->transform().position(), pivot->transform().rotation());
        return;
    }
    // Without a pivot the indicator falls back to the view's position, and its rotation stays as
    // it was. The scale has already been set above.
    Platform::Engine::Log::Error(NO_PIVOT_ERROR, this);
    if (view) own.SetPosition(view->transform().position());
}

void BrovanZoneBuildJobView::ShowProgress(float progress) {
    // Repeated here because progress may arrive before BindTo has run on a fresh copy.
    BindToCopy();
    if (Platform::UI::Slider* slider = progressSlider.Get()) slider->SetValue(progress);
}

void BrovanZoneBuildJobView::ShowRemainingTime(float remainingTime) {
    BindToCopy();
    if (Platform::UI::Text* label = remainingTimeLabel.Get())
        label->text = TimeExtensionsUtil::ToShortReadableTime(remainingTime, REMAINING_TIME_UNITS,
                                                              TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                              TimeExtensionsUtil::TIME_UNIT::DAY);
}

} // namespace Tamsel::Brovan::Zones
