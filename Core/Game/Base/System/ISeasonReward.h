#pragma once

#include <string>

namespace Tamsel::Core::Game::Base::System {

// A reward of the period seasons, known by its id.
class ISeasonReward {
public:
    virtual ~ISeasonReward() = default;
    virtual std::string Id() const = 0;
};

} // namespace Tamsel::Core::Game::Base::System
