/*
 * Shows a job by writing its progress to the fill material and scaling its container between 0 and
 * 1. The calls that change the view first run BindToCopy, so that a pooled copy acts on its own
 * objects and not on its template's.
 */
#include "Game/TimedJobs/BrovanTimedJobView.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Tamsel::Brovan::Game::TimedJobs {

BrovanTimedJobView::BrovanTimedJobView(const BrovanTimedJobView& other)
    : ClonableComponent(other), ITimedJobView(other), _fillRenderer(other._fillRenderer), _container(other._container) {
    // Only remembered here; BindToCopy applies both on the copy's first use.
    fillInCopy.Remember(other.gameObject(), other._fillRenderer);
    containerInCopy.Remember(other.gameObject(), other._container);
}

void BrovanTimedJobView::BindToCopy() {
    fillInCopy.Apply(gameObject(), _fillRenderer);
    containerInCopy.Apply(gameObject(), _container);
}

glm::vec3 BrovanTimedJobView::Position() const { return _container ? transform().position() : glm::vec3(0.0f); }

void BrovanTimedJobView::SetPosition(const glm::vec3& position) {
    BindToCopy();
    // The container only decides whether the view has a position; what moves is the view's own
    // object.
    if (_container) transform().SetPosition(position);
}

void BrovanTimedJobView::ShowProgress(float progress) {
    BindToCopy();
    Platform::Engine::Renderer* fill = _fillRenderer.Get();
    if (!fill) return;
    if (Platform::Engine::Material* material = fill->material()) material->SetFloat(FILL_PROPERTY, progress);
}

void BrovanTimedJobView::ShowStart() {
    BindToCopy();
    // Without a container the fill is left as it was, too.
    if (!_container) return;
    ShowProgress(0.0f);
    ScaleContainer(1.0f, Platform::Tween::Ease::OutBack);
}

// Fills up before shrinking, so the job is seen complete while the container goes.
void BrovanTimedJobView::ShowFinish() {
    BindToCopy();
    if (!_container) return;
    ShowProgress(1.0f);
    ScaleContainer(0.0f, Platform::Tween::Ease::InBack);
}

void BrovanTimedJobView::ScaleContainer(float to, Platform::Tween::Ease ease) {
    // A finish right after a start takes over from the pop-in instead of fighting it.
    Platform::Tween::Tweens::Kill(world(), &_container->transform());
    Platform::Tween::Tweens::Scale(_container->transform(), glm::vec3(to), SCALE_DURATION).SetEase(ease, 1.7f);
}

} // namespace Tamsel::Brovan::Game::TimedJobs
