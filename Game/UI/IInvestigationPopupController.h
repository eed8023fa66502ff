#pragma once

#include "Game/UI/IInvestigationMenuController.h"

namespace Tamsel::Brovan::Game::UI {

// The popup of one investigation: its texts, price, time and start or solve button.
class IInvestigationPopupController : public IInvestigationMenuController {
public:
    virtual void SetData(Brovan::Investigation::InvestigationController& investigation) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
