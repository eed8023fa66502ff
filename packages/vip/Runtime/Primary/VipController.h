#pragma once

#include "packages/vip/Runtime/Primary/VipModel.h"

#include <memory>

namespace Tamsel::Vip {

class IVipConditionService;
class IVipEventsListener;
class IVipView;

// One VIP: it counts play time while its status is NONE and becomes available once its delay has passed (and
// the condition allows it); then it is claimed or dismissed. Each status change does nothing when the status is
// the target already. Made by a controller factory and held by the VIP service through a shared pointer, so
// that a VIP taken out of play while it tells its listener lives until that status change returns.
class VipController : public std::enable_shared_from_this<VipController> {
public:
    // The model is the controller's own; the view (null for none) is the scene's.
    VipController(std::unique_ptr<VipModel> model, std::shared_ptr<IVipView> view);
    virtual ~VipController();
    VipController(const VipController&) = delete;
    VipController& operator=(const VipController&) = delete;

    // Once, before use. Without a condition service a VIP becomes available when its delay has passed; without
    // a listener nobody is told.
    void InjectDependencies(const IVipConditionService* conditionService, IVipEventsListener* eventsListener);

    // Both put the VIP back to NONE with no time counted.
    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    // Shows the figure, then tells the listener.
    void Available();
    // Each hides the figure, then tells the listener.
    void Claim();
    void Dismiss();

    const VipModel& Model() const { return *model; }
    eStatus Status() const { return model->status; }

private:
    void Reset();
    // The status, then the figure, then the listener; nothing when the status is the target already.
    void ChangeStatus(eStatus target, void (IVipView::*figure)(), void (IVipEventsListener::*tell)(VipController&));

    std::unique_ptr<VipModel> model;
    std::shared_ptr<IVipView> view;
    const IVipConditionService* conditionService = nullptr;
    IVipEventsListener* eventsListener = nullptr;
};

} // namespace Tamsel::Vip
