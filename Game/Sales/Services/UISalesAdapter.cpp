/*
 * Answers what menus ask about timed sales by combining the services held in one struct of
 * collaborators. Visibility, the active list and the sale nearest its end all start from the
 * provider. The purchase check goes from the sale to its in-app row and on to the managers check.
 * Colours, sprites and texts share one path: the sale id leads to its info row, whose visual index
 * or localization key completes a name to look up. The adapter caches nothing, so each call asks
 * its collaborators again.
 */
#include "Game/Sales/Services/UISalesAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Sales {

namespace {

// The pattern with the row's visual index in place of "{0}".
std::string WithIndex(const std::string& pattern, int index) {
    std::string text = pattern;
    const auto at = text.find("{0}");
    // The 3 is the length of "{0}". Only the first one is replaced, and a pattern without one
    // passes unchanged. Index 3 turns "sales_button_{0}" into "sales_button_3".
    if (at != std::string::npos) text.replace(at, 3, std::to_string(index));
    return text;
}

} // namespace

// The lambda keeps a pointer to the shop adapter, which must therefore outlive this object. The
// asset provider is asked for with TryResolve because SpriteOf can do without it.
UISalesAdapter::UISalesAdapter(Platform::DI::DiContainer& container)
    : UISalesAdapter(Collaborators{
          container.Resolve<Session::ISessionService>(),
          [shop = &container.Resolve<Shop::UIShopAdapter>()](const BrovanInAppStaticModel* inApp) {
              return shop->HasAllInAppManagers(inApp);
          },
          container.Resolve<Core::Game::Base::Model::IGameStaticModel>(),
          container.Resolve<Core::ServerTimeController>(),
          container.Resolve<ISaleDynamicModelProvider>(),
          container.Resolve<Core::Game::Utils::IColorLibrary>(),
          container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>(),
          [] { return Session::TestABUtils::MinSessionToShowSales(); },
      }) {}

bool UISalesAdapter::ShouldSalesBeVisible() const {
    // The sessions come first, so below the minimum the sales are not even listed. The minimum is
    // asked for at each call, not kept from construction.
    if (c.sessions.GetSessionCount() < c.minSessionsToShowSales()) return false;
    return AreActiveSales();
}

bool UISalesAdapter::CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const {
    // The row is null when the sale names no known pack or one of another class, and goes to the
    // check as null. The shared pointer keeps the row alive while the check uses the raw one.
    const auto row = std::dynamic_pointer_cast<const BrovanInAppStaticModel>(c.gameData.GetInApp(sale.in_app));
    return !c.hasAllInAppManagers(row.get());
}

std::shared_ptr<BrovanSaleInfoStaticModel> UISalesAdapter::GetSaleInfo(const std::string& saleId) const {
    // The info rows are reached through the game's own static model class, so a model of any other
    // class counts as having no row.
    const auto* game = dynamic_cast<const BrovanGameStaticModel*>(&c.gameData);
    return game ? game->GetSaleInfo(saleId) : nullptr;
}

int UISalesAdapter::GetSaleTimeLeft(const BrovanSaleDynamicModel& sale) const {
    // Widened before the subtraction so that it cannot overflow an int. A sale that ended 5
    // seconds ago gives -5, which becomes 0 below.
    const long long left = static_cast<long long>(sale.end_time) - c.serverClock.Time();
    return static_cast<int>(std::max(0LL, left));
}

IUISalesAdapter::Sale UISalesAdapter::GetActiveSaleNearestToCompletion() const {
    // Held in a local because nearest is an iterator into this list and is read on return.
    const std::vector<Sale> active = GetActiveSales();
    // When two sales end at the same second, min_element keeps the one that comes first in the
    // list.
    const auto nearest = std::min_element(active.begin(), active.end(),
                                          [](const Sale& a, const Sale& b) { return a->end_time < b->end_time; });
    return nearest == active.end() ? nullptr : *nearest;
}

Platform::Engine::Color UISalesAdapter::Colour(const std::string& saleId, const std::string& pattern) const {
    const auto info = GetSaleInfo(saleId);
    // Without a row there is no index to complete the key, so the library is not asked.
    if (!info) return Platform::Engine::Color::white();
    return c.colors.GetAssociatedColor(WithIndex(pattern, info->visualIndex));
}

IUISalesAdapter::SpritePtr UISalesAdapter::SpriteOf(const std::string& saleId, const std::string& pattern) const {
    const auto info = GetSaleInfo(saleId);
    // Both are needed: the row gives the index and the asset provider gives the sprite.
    if (!info || !c.assets) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(WithIndex(pattern, info->visualIndex));
}

std::string UISalesAdapter::Text(const std::string& saleId, const char* suffix) const {
    const auto info = GetSaleInfo(saleId);
    if (!info) return {};
    // With the localization key WELCOME and the suffix "_TITLE" the text's key is
    // "SL_WELCOME_TITLE".
    return Platform::Localization::Localization::GetText("SL_" + info->localizationKey + suffix, Sheet);
}

Platform::Engine::Color UISalesAdapter::GetSaleWidgetLightColor(const std::string& saleId) const {
    return Colour(saleId, "sales_widget_light_{0}");
}
Platform::Engine::Color UISalesAdapter::GetSaleWidgetDarkColor(const std::string& saleId) const {
    return Colour(saleId, "sales_widget_dark_{0}");
}
Platform::Engine::Color UISalesAdapter::GetSaleButtonColor(const std::string& saleId) const {
    return Colour(saleId, "sales_button_{0}");
}
Platform::Engine::Color UISalesAdapter::GetSalePatternColor(const std::string& saleId) const {
    return Colour(saleId, "sales_pattern_{0}");
}
IUISalesAdapter::SpritePtr UISalesAdapter::GetSaleBackgroundSprite(const std::string& saleId) const {
    return SpriteOf(saleId, "Sales/sales_background_{0}");
}
IUISalesAdapter::SpritePtr UISalesAdapter::GetSaleBannerSprite(const std::string& saleId) const {
    return SpriteOf(saleId, "Sales/sales_banner_{0}");
}
// The same name as the button's colour key but with the "Sales/" prefix: for index 3 the colour is
// "sales_button_3" and the sprite "Sales/sales_button_3".
IUISalesAdapter::SpritePtr UISalesAdapter::GetSaleButtonSprite(const std::string& saleId) const {
    return SpriteOf(saleId, "Sales/sales_button_{0}");
}
IUISalesAdapter::SpritePtr UISalesAdapter::GetSaleBigSprite(const std::string& saleId) const {
    return SpriteOf(saleId, "Sales/sales_big_{0}");
}
std::string UISalesAdapter::GetSaleTitle(const std::string& saleId) const { return Text(saleId, "_TITLE"); }
std::string UISalesAdapter::GetSaleButtonLabel(const std::string& saleId) const { return Text(saleId, "_BUTTON"); }
std::string UISalesAdapter::GetSaleTagLabel(const std::string& saleId) const { return Text(saleId, "_TAG"); }

} // namespace Tamsel::Brovan::Game::Sales
