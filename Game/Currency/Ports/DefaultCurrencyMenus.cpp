#include "Game/Currency/Ports/DefaultCurrencyMenus.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

DefaultCurrencyMenus::DefaultCurrencyMenus(Platform::DI::DiContainer& container)
    : DefaultCurrencyMenus(container.Resolve<UI::IBrovanUISystem>()) {}

void DefaultCurrencyMenus::RefreshHeaderCurrencies() { ui.Header().Refresh(); }

void DefaultCurrencyMenus::ShowHeaderGems() { ui.Header().Refresh(); }

} // namespace Tamsel::Brovan::Game::Currency
