/*
 * Answers the menus' questions about a pack and carries out its purchase. Questions are passed to
 * the shop service, the game data, the manager service or the pack grant, and no answer is kept
 * between calls. A purchase looks up the row, hands the purchases service its success, fail and
 * cancel steps, and on success grants the pack before calling back the menu. Those steps may run
 * after the adapter is gone, so they first test a weak reference to its life token.
 */
#include "Game/Shop/UIShopAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Game/Builders/UIBuildersAdapter.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Shop/ShopPackGrant.h"
#include "Game/UI/IGenericPopupController.h"
#include "Modules/Shop/Runtime/Primary/IShopService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Shop {

using Platform::Localization::Localization;

UIShopAdapter::UIShopAdapter(Platform::DI::DiContainer& container)
    : UIShopAdapter(Collaborators{
          container.Resolve<Brovan::Shop::IShopService>(), container.Resolve<Tamsel::Managers::IManagerService>(),
          container.Resolve<ShopPackGrant>(), container.Resolve<Core::Game::Base::Model::IGameStaticModel>(),
          container.Resolve<Purchases::IPurchasesService>(), container.Resolve<UI::IGenericPopupController>(),
          container.TryResolve<Builders::UIBuildersAdapter>(),
          container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>()}) {}

bool UIShopAdapter::IsInAppAvailable(const std::string& inAppStaticId) const {
    return c.shop.IsAvailableInApp(inAppStaticId);
}

bool UIShopAdapter::HasAllInAppManagers(const BrovanInAppStaticModel* inApp) const {
    // all_of is true for an empty list, so without this test a pack that lists no managers would
    // count as had.
    if (!inApp || inApp->managers.empty()) return false;
    return std::all_of(inApp->managers.begin(), inApp->managers.end(),
                       [this](const std::string& id) { return c.managers.HasManager(id); });
}

bool UIShopAdapter::HasAllInAppContent(const BrovanInAppStaticModel* inApp) const {
    if (!HasAllInAppManagers(inApp)) return false;
    // Without a builders adapter, a pack that gives builders never counts as fully had.
    return GetBuildersReward(inApp) <= 0 || (c.builders && c.builders->HasMaxBuilderTeams());
}

int UIShopAdapter::GetResourceReward(const BrovanInAppStaticModel* inApp, const std::string& rewardType) const {
    return ShopPackGrant::Reward(inApp, rewardType);
}

const Core::InApp::NativeInApp* UIShopAdapter::GetNativeInApp(const std::string& inAppStaticId) const {
    return c.shop.FindNativeInApp(inAppStaticId);
}

std::shared_ptr<const BrovanInAppStaticModel> UIShopAdapter::GetInAppStaticModel(
    const std::string& inAppStaticId) const {
    // The result shares ownership of the row, so it stays valid for as long as the caller holds
    // it.
    return std::dynamic_pointer_cast<const BrovanInAppStaticModel>(c.gameData.GetInApp(inAppStaticId));
}

std::shared_ptr<Platform::Engine::Sprite> UIShopAdapter::Sprite(const std::string& name) const {
    if (name.empty() || !c.assets) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(name);
}

std::shared_ptr<Platform::Engine::Sprite> UIShopAdapter::GetInAppIcon(const BrovanInAppStaticModel& inApp) const {
    return Sprite(inApp.icon);
}

std::shared_ptr<Platform::Engine::Sprite> UIShopAdapter::GetBuildersIcon() const { return Sprite(BUILDERS_ICON); }

std::string UIShopAdapter::GetInAppFeaturedText(const BrovanInAppStaticModel& inApp) const {
    // Otherwise an unfeatured pack would look up the bare key "UI_".
    if (inApp.featured.empty()) return {};
    return Localization::GetText("UI_" + inApp.featured, UI_SHEET);
}

std::string UIShopAdapter::GetPackName(const BrovanInAppStaticModel& inApp) const {
    // "master_pack" becomes the key PACK_MASTER_PACK_NAME.
    return Localization::GetText("PACK_" + Platform::ToUpperAscii(inApp.id) + "_NAME", PACK_NAME_SHEET);
}

void UIShopAdapter::PurchaseInApp(const Purchases::InAppData& inAppData, std::function<void()> onPurchaseSuccess) {
    // Looked up at the request and captured by the success step, which keeps the row alive until
    // the answer. An unknown id gives null: the purchase is still requested, and the grant then
    // has no pack to act on.
    std::shared_ptr<const BrovanInAppStaticModel> row = GetInAppStaticModel(inAppData.id);
    // The steps capture a plain this, which does not keep the adapter alive. Each holds its own
    // copy of this weak pointer and must test it before touching a member.
    std::weak_ptr<int> alive = life;
    const auto failed = [this, alive] {
        if (!alive.expired()) ShowPurchaseErrorPopup();
    };
    c.purchases.PurchaseInApp(
        inAppData,
        [this, alive, row, onPurchaseSuccess = std::move(onPurchaseSuccess)] {
            if (alive.expired()) return;
            // The grant has to come before the caller's step, which may read the managers just
            // hired.
            c.grant.Grant(row.get());
            if (onPurchaseSuccess) onPurchaseSuccess();
        },
        failed, failed);
}

void UIShopAdapter::ShowPurchaseErrorPopup() {
    // No confirm step and no close button; the icon is on, with an empty sprite name.
    c.popup.ShowMenu(Localization::GetText(ERROR_TITLE, UI_SHEET), Localization::GetText(ERROR_MESSAGE, UI_SHEET),
                     Localization::GetText(ERROR_CONFIRM, UI_SHEET), nullptr, false, true, {});
}

} // namespace Tamsel::Brovan::Game::Shop
