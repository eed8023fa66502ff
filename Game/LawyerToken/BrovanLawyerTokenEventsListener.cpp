/*
 * Turns the outcomes of lawyer-token calls into work on three gacha ports, which are held as
 * references and must outlive the listener. A launched spin goes to the currencies and the
 * lawyers, while both exchange outcomes go to the result menu.
 */
#include "Game/LawyerToken/BrovanLawyerTokenEventsListener.h"

#include "Game/Gacha/ILawyerGachaMenuController.h"
#include "Game/Gacha/Ports/IGachaLawyers.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::LawyerToken {

BrovanLawyerTokenEventsListener::BrovanLawyerTokenEventsListener(Platform::DI::DiContainer& container)
    : BrovanLawyerTokenEventsListener(container.Resolve<Gacha::IGachaMenus>(),
                                      container.Resolve<Gacha::IGachaLawyers>(),
                                      container.Resolve<Gacha::ILawyerGachaMenuController>()) {}

void BrovanLawyerTokenEventsListener::OnLawyerSpinLaunched(
    Brovan::LawyerAttributes::eRarity rarity, const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) {
    menus.RefreshAllCurrencies();
    lawyers.CreateLawyersFromGacha(rarity, prizes);
}

// The exchange id is not used: the menu is told of the success without learning which lawyer it
// concerns.
void BrovanLawyerTokenEventsListener::OnLawyerExchanged(const std::string&) { resultMenu.OnFireLawyerSuccess(); }

void BrovanLawyerTokenEventsListener::OnLawyerExchangedFail(const std::string&) { resultMenu.OnFireLawyerError(); }

} // namespace Tamsel::Brovan::Game::LawyerToken
