#pragma once

#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"

namespace Tamsel::Brovan::Game::Gacha {

// The spin result menu: the lawyer of a prize, kept or declined.
class ILawyerGachaMenuController {
public:
    virtual ~ILawyerGachaMenuController() = default;
    virtual void ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) = 0;
    // The declined lawyer was exchanged: the menu closes once its popups have.
    virtual void OnFireLawyerSuccess() = 0;
    // The exchange failed: the loading popup goes and an error popup comes.
    virtual void OnFireLawyerError() = 0;
};

} // namespace Tamsel::Brovan::Game::Gacha
