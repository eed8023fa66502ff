#include "packages/vip/Runtime/Primary/VipController.h"

#include "packages/vip/Runtime/Secondary/IVipConditionService.h"
#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"
#include "packages/vip/Runtime/Secondary/IVipView.h"

#include <utility>

namespace Tamsel::Vip {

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
    if (model->delay <= model->timeElapsed && (!conditionService || conditionService->CanBecome())) Available();
}

void VipController::Available() {
    if (model->status == eStatus::AVAILABLE) return;
    // The listener may take this VIP out of play.
    const std::shared_ptr<VipController> keep = weak_from_this().lock();
    model->status = eStatus::AVAILABLE;
    if (view) view->Show();
    if (eventsListener) eventsListener->OnVipAvailable(*this);
}

void VipController::Claim() {
    if (model->status == eStatus::CLAIMED) return;
    const std::shared_ptr<VipController> keep = weak_from_this().lock();
    model->status = eStatus::CLAIMED;
    if (view) view->Hide();
    if (eventsListener) eventsListener->OnVipClaimed(*this);
}

void VipController::Dismiss() {
    if (model->status == eStatus::DIMISSED) return;
    const std::shared_ptr<VipController> keep = weak_from_this().lock();
    model->status = eStatus::DIMISSED;
    if (view) view->Hide();
    if (eventsListener) eventsListener->OnVipDismissed(*this);
}

} // namespace Tamsel::Vip
