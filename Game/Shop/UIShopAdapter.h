#pragma once

#include "Game/Purchases/InAppData.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Core::InApp {
struct NativeInApp;
}
namespace Tamsel::Managers {
class IManagerService;
}
namespace Tamsel::Brovan::Shop {
class IShopService;
}
namespace Tamsel::Brovan::Game {
struct BrovanInAppStaticModel;
}
namespace Tamsel::Brovan::Game::Builders {
class UIBuildersAdapter;
}
namespace Tamsel::Brovan::Game::Purchases {
class IPurchasesService;
}
namespace Tamsel::Brovan::Game::UI {
class IGenericPopupController;
}

namespace Tamsel::Brovan::Game::Shop {

class ShopPackGrant;

// The shop and sale menus' facade over the packs: whether one is on offer, what it gives, its store product,
// icon and texts, and its purchase. The server grants a pack's gems, builders and other resources through the
// purchase's reply; only its managers are hired on the device.
class UIShopAdapter {
public:
    static constexpr const char* BUILDER = "builder";
    static constexpr const char* BUILDERS_ICON = "character_builder";
    static constexpr const char* UI_SHEET = "UI";
    static constexpr const char* PACK_NAME_SHEET = "MANAGERS";
    static constexpr const char* ERROR_TITLE = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* ERROR_MESSAGE = "UI_PURCHASE_ERROR_DESCRIPTION";
    static constexpr const char* ERROR_CONFIRM = "UI_CONTINUE";

    struct Collaborators {
        const Brovan::Shop::IShopService& shop;
        const Tamsel::Managers::IManagerService& managers;
        const ShopPackGrant& grant;
        const Core::Game::Base::Model::IGameStaticModel& gameData;
        Purchases::IPurchasesService& purchases;
        UI::IGenericPopupController& popup;
        // Each may be missing: no builder teams to be at their maximum, no sprites.
        const Builders::UIBuildersAdapter* builders;
        Core::Game::AssetsProviders::IAssetProvider* assets;
    };

    explicit UIShopAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit UIShopAdapter(Platform::DI::DiContainer& container);

    bool IsInAppAvailable(const std::string& inAppStaticId) const;
    // False for a pack without managers; else whether every manager it lists is had.
    bool HasAllInAppManagers(const BrovanInAppStaticModel* inApp) const;
    // Every manager had and, when the pack gives builders, the builder teams at their maximum.
    bool HasAllInAppContent(const BrovanInAppStaticModel* inApp) const;
    // The sum of the amounts of the pack's slots of that resource; 0 for no pack.
    int GetResourceReward(const BrovanInAppStaticModel* inApp, const std::string& rewardType) const;
    int GetGemsReward(const BrovanInAppStaticModel* inApp) const { return GetResourceReward(inApp, "gems"); }
    int GetBuildersReward(const BrovanInAppStaticModel* inApp) const { return GetResourceReward(inApp, BUILDER); }
    // The pack's store product; null, logged, when it has none.
    const Core::InApp::NativeInApp* GetNativeInApp(const std::string& inAppStaticId) const;
    // The game's row of the pack; null for an unknown id or a row of another kind.
    std::shared_ptr<const BrovanInAppStaticModel> GetInAppStaticModel(const std::string& inAppStaticId) const;
    std::shared_ptr<Platform::Engine::Sprite> GetInAppIcon(const BrovanInAppStaticModel& inApp) const;
    std::shared_ptr<Platform::Engine::Sprite> GetBuildersIcon() const;
    // "UI_" + the pack's featured key, localised; empty for a pack that is not featured.
    std::string GetInAppFeaturedText(const BrovanInAppStaticModel& inApp) const;
    // "PACK_" + the pack's id in upper case + "_NAME", localised.
    std::string GetPackName(const BrovanInAppStaticModel& inApp) const;

    // Buys the pack through the purchase facade. Once granted and the loading popup gone: its managers are
    // hired, the gems gained reported, then onPurchaseSuccess (the facade's forced remote save follows). A
    // refusal or a cancellation shows the purchase error popup; a purchase that ends without an answer shows
    // nothing.
    void PurchaseInApp(const Purchases::InAppData& inAppData, std::function<void()> onPurchaseSuccess);

private:
    void ShowPurchaseErrorPopup();
    std::shared_ptr<Platform::Engine::Sprite> Sprite(const std::string& name) const;

    Collaborators c;
    // A purchase that ends after the scene let go of the adapter does nothing here.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Shop
