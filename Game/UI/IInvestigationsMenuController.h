#pragma once

#include "Game/UI/IInvestigationMenuController.h"
#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"

namespace Tamsel::Brovan::Game::UI {

// The investigations menu: one tab per investigation type.
class IInvestigationsMenuController : public IInvestigationMenuController {
public:
    // Switches to the type's tab without its animation.
    virtual void SelectInstantly(Brovan::Investigation::eInvestigationType type) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
