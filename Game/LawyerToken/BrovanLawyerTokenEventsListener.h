#pragma once

#include "Modules/LawyerToken/Runtime/Secondary/ILawyerTokenEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Gacha {
class IGachaLawyers;
class IGachaMenus;
class ILawyerGachaMenuController;
} // namespace Tamsel::Brovan::Game::Gacha

namespace Tamsel::Brovan::Game::LawyerToken {

// A launched spin shows the new currencies and hires its prizes' lawyers; an exchange closes the result menu, a
// failed one shows its error.
class BrovanLawyerTokenEventsListener : public Brovan::LawyerToken::ILawyerTokenEventsListener {
public:
    BrovanLawyerTokenEventsListener(Gacha::IGachaMenus& menus, Gacha::IGachaLawyers& lawyers,
                                    Gacha::ILawyerGachaMenuController& resultMenu)
        : menus(menus), lawyers(lawyers), resultMenu(resultMenu) {}
    explicit BrovanLawyerTokenEventsListener(Platform::DI::DiContainer& container);

    void OnLawyerSpinLaunched(Brovan::LawyerAttributes::eRarity rarity,
                              const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) override;
    void OnLawyerSpinError(int) override {}
    void OnLawyerExchanged(const std::string& exchangeId) override;
    void OnLawyerExchangedFail(const std::string& exchangeId) override;

private:
    Gacha::IGachaMenus& menus;
    Gacha::IGachaLawyers& lawyers;
    Gacha::ILawyerGachaMenuController& resultMenu;
};

} // namespace Tamsel::Brovan::Game::LawyerToken
