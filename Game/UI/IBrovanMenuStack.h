#pragma once

namespace Tamsel::Brovan::Game::UI {

// What the gameplay-event hub asks of the menu stack.
class IBrovanMenuStack {
public:
    virtual ~IBrovanMenuStack() = default;
    virtual bool IsMenuStackEmpty() const = 0;
    // Tells the menu on top of the stack of a bought improvement level when it follows improvements.
    virtual void NotifyTopMenuImproveLevelUp() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
