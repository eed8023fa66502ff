#pragma once

#include "Game/UI/IBrovanMenu.h"
#include "Game/UI/IInvestigationMenuController.h"
#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"

namespace Tamsel::Brovan::Game::UI {

// The investigations menu: one tab per investigation type.
class IInvestigationsMenuController : public IInvestigationMenuController {
public:
    // Switches to the type's tab without its animation.
    virtual void SelectInstantly(Brovan::Investigation::eInvestigationType type) = 0;
    // The menu as the stack of open menus holds it; none without one.
    virtual const IBrovanMenu* StackedMenu() const = 0;
};

} // namespace Tamsel::Brovan::Game::UI
