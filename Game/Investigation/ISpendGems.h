#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::Investigation {

// The purchases facade's gem spend, as far as the instant finish uses it: success is told later, on the main
// thread; a refusal tells nothing.
class ISpendGems {
public:
    virtual ~ISpendGems() = default;
    virtual void SpendGems(int gems, std::function<void()> onSuccess) = 0;
};

} // namespace Tamsel::Brovan::Game::Investigation
