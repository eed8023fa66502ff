#pragma once

#include "Game/UI/IBrovanMenu.h"
#include "Platform/Async/Task.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// The UI system's stack of open menus.
class IBrovanMenuStack {
public:
    virtual ~IBrovanMenuStack() = default;
    virtual bool IsMenuStackEmpty() const = 0;
    // Tells the menu on top of the stack of a bought improvement level when it follows improvements.
    virtual void NotifyTopMenuImproveLevelUp() = 0;
    // The open menus, top first, as a copy: a menu told something may open or close menus meanwhile.
    virtual std::vector<IBrovanMenu*> OpenMenus() const = 0;
    // Hides the top menu; completes once its hide has played (at once with none open, and for a stack that
    // hides nothing).
    virtual Platform::Async::Task<> HideTopMostMenuAsync() { return Platform::Async::Task<>::Completed(); }
};

// Tells every open menu that implements the listener, top first, over a copy of the stack.
template <class Listener, class Call>
void ForEachOpenMenu(const IBrovanMenuStack& stack, Call&& call) {
    for (IBrovanMenu* menu : stack.OpenMenus())
        if (auto* listener = dynamic_cast<Listener*>(menu)) call(*listener);
}

} // namespace Tamsel::Brovan::Game::UI
