/*
 * Keeps the list of VIPs in play and is the place where they enter and leave it. CreateVip goes
 * from row to model to controller, stopping with an error at the first piece that is missing, and
 * Tick passes the frame time on to each listed VIP. Listeners may call back into the service
 * during a tick, so the loops run over lists of their own rather than the member.
 */
#include "packages/vip/Runtime/Primary/VipService.h"

#include "packages/vip/Runtime/Primary/VipController.h"
#include "packages/vip/Runtime/Secondary/IVipControllerFactory.h"
#include "packages/vip/Runtime/Secondary/IVipModelFactory.h"
#include "packages/vip/Runtime/Secondary/IVipStaticModelsService.h"
#include "packages/vip/Runtime/Secondary/IVipViewProvider.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Vip {

VipService::~VipService() = default;

void VipService::Initialize() { Dispose(); }

void VipService::Tick(float deltaTime) {
    // A status change tells listeners, who may take VIPs out of play or put new ones in.
    const std::vector<std::shared_ptr<VipController>> ticked = vipControllers;
    // The copy shares ownership, so a VIP removed during the pass is still valid to look up, and
    // the check against the live list skips it. One created during the pass gets its first tick in
    // the next pass.
    for (const std::shared_ptr<VipController>& vip : ticked)
        if (IsInPlay(*vip)) vip->Tick(deltaTime);
}

std::shared_ptr<VipController> VipService::CreateVip(const std::string& staticModelId) {
    const std::shared_ptr<const VipStaticModel> row = c.staticModelsService.Find(staticModelId);
    if (!row) {
        Platform::Engine::Log::Error("#Vip# No VIP row " + staticModelId + "; no VIP comes");
        return nullptr;
    }
    std::unique_ptr<VipModel> model = c.modelFactory.Create(row);
    if (!model) {
        Platform::Engine::Log::Error("#Vip# The VIP row " + staticModelId + " makes no model; no VIP comes");
        return nullptr;
    }
    std::shared_ptr<VipController> vip = c.controllerFactory.Create(std::move(model), c.viewProvider.GetView());
    if (!vip) {
        Platform::Engine::Log::Error("#Vip# The VIP row " + staticModelId + " makes no controller; no VIP comes");
        return nullptr;
    }
    // Clears whatever status and time the factory left, before the VIP can be ticked.
    vip->Initialize();
    vipControllers.push_back(vip);
    return vip;
}

// The VIP is found by address, so a second removal finds nothing and changes nothing.
void VipService::RemoveVip(const VipController& vipController) {
    const auto held =
        std::find_if(vipControllers.begin(), vipControllers.end(),
                     [&](const std::shared_ptr<VipController>& vip) { return vip.get() == &vipController; });
    if (held == vipControllers.end()) return;
    // Taken out first: the caller may be this VIP's own status change, which keeps it alive until it returns.
    const std::shared_ptr<VipController> leaving = std::move(*held);
    // The move left a null pointer in this slot, so it is erased before anything else can walk the
    // list.
    vipControllers.erase(held);
    leaving->Dispose();
}

void VipService::Dispose() {
    std::vector<std::shared_ptr<VipController>> leaving;
    // The member is empty before the first VIP is disposed, and the VIPs not held elsewhere are
    // destroyed when the local list ends.
    leaving.swap(vipControllers);
    for (const std::shared_ptr<VipController>& vip : leaving) vip->Dispose();
}

bool VipService::IsInPlay(const VipController& vipController) const {
    return std::any_of(vipControllers.begin(), vipControllers.end(),
                       [&](const std::shared_ptr<VipController>& vip) { return vip.get() == &vipController; });
}

} // namespace Tamsel::Vip
