#include "Game/Season/Services/SeasonMenusStandIn.h"

#include "Game/UI/IBrovanMenuStack.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

bool SeasonMenusStandIn::IsAnyMenuOpen() const {
    if (!stack && container) stack = container->TryResolve<UI::IBrovanMenuStack>();
    return stack && !stack->IsMenuStackEmpty();
}

} // namespace Tamsel::Brovan::Game::Season
