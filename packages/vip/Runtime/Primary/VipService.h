#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Vip {

class IVipControllerFactory;
class IVipModelFactory;
class IVipStaticModelsService;
class IVipViewProvider;
class VipController;

// The VIPs in play, made from their rows through the model and controller factories, each with the figure the
// view provider gives. Nothing of them is saved.
class VipService {
public:
    struct Collaborators {
        IVipControllerFactory& controllerFactory;
        IVipModelFactory& modelFactory;
        IVipViewProvider& viewProvider;
        const IVipStaticModelsService& staticModelsService;
    };

    explicit VipService(Collaborators collaborators) : c(collaborators) {}
    virtual ~VipService();
    VipService(const VipService&) = delete;
    VipService& operator=(const VipService&) = delete;

    // No VIP in play.
    void Initialize();
    // Ticks every VIP in play; one that a listener takes out of play on the way is not ticked.
    void Tick(float deltaTime);
    // A new VIP of that row, at NONE with no time counted, put in play; null (logged) when the row is missing or
    // a factory makes nothing of it.
    std::shared_ptr<VipController> CreateVip(const std::string& staticModelId);
    // Puts the VIP back to NONE with no time counted and takes it out of play; a VIP not in play is left alone.
    void RemoveVip(const VipController& vipController);
    // Puts every VIP back to NONE and takes them all out of play.
    void Dispose();

    bool IsInPlay(const VipController& vipController) const;
    const std::vector<std::shared_ptr<VipController>>& VipControllers() const { return vipControllers; }

private:
    Collaborators c;
    std::vector<std::shared_ptr<VipController>> vipControllers;
};

} // namespace Tamsel::Vip
