/*
 * Drives one VIP through its statuses. Ticks add up play time while the status is NONE and end in
 * Available, and the owner calls Claim or Dismiss from outside. All three go through ChangeStatus,
 * which writes the model, then works the view, then the listener. Reset writes the model directly,
 * so starting or disposing a VIP shows, hides and tells nothing.
 */
#include "packages/vip/Runtime/Primary/VipController.h"

#include "packages/vip/Runtime/Secondary/IVipConditionService.h"
#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"
#include "packages/vip/Runtime/Secondary/IVipView.h"

#include <utility>

namespace Tamsel::Vip {

// A null model is replaced by a default one with delay 0, so the other methods use the model
// without checking it.
VipController::VipController(std::unique_ptr<VipModel> model, std::shared_ptr<IVipView> view)
    : model(model ? std::move(model) : std::make_unique<VipModel>()), view(std::move(view)) {}

VipController::~VipController() = default;

void VipController::InjectDependencies(const IVipConditionService* conditions, IVipEventsListener* listener) {
    conditionService = conditions;
    eventsListener = listener;
}

void VipController::Initialize() { Reset(); }

void VipController::Dispose() { Reset(); }

void VipController::Reset() {
    model->status = eStatus::NONE;
    model->timeElapsed = 0.0f;
}

void VipController::Tick(float deltaTime) {
    if (model->status != eStatus::NONE) return;
    model->timeElapsed += deltaTime;
    // Time is added before the test and equality counts: with delay 90 and frames of 0.5 the 180th
    // tick makes it available. While the condition refuses, the time stays and each later tick
    // asks again.
    if (model->delay <= model->timeElapsed && (!conditionService || conditionService->CanBecome())) Available();
}

void VipController::Available() {
    ChangeStatus(eStatus::AVAILABLE, &IVipView::Show, &IVipEventsListener::OnVipAvailable);
}

void VipController::Claim() { ChangeStatus(eStatus::CLAIMED, &IVipView::Hide, &IVipEventsListener::OnVipClaimed); }

void VipController::Dismiss() { ChangeStatus(eStatus::DIMISSED, &IVipView::Hide, &IVipEventsListener::OnVipDismissed); }

void VipController::ChangeStatus(eStatus target, void (IVipView::*figure)(),
                                 void (IVipEventsListener::*tell)(VipController&)) {
    if (model->status == target) return;
    // The listener may take this VIP out of play.
    const std::shared_ptr<VipController> keep = weak_from_this().lock();
    // Set before the calls out, so a listener that asks for the same change again stops at the
    // check above.
    model->status = target;
    if (view) (view.get()->*figure)();
    if (eventsListener) (eventsListener->*tell)(*this);
}

} // namespace Tamsel::Vip
