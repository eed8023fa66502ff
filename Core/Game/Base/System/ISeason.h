#pragma once

#include "Core/Game/Base/System/ISeasonReward.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::System {

// A period season of the rule framework: its rewards are the season-reward store's rewards whose ids contain
// the season's prefix.
class ISeason {
public:
    virtual ~ISeason() = default;
    virtual std::string PrizesPrefix() const = 0;
    virtual bool HasReward(const ISeasonReward& reward) const = 0;
    virtual void AddReward(std::shared_ptr<ISeasonReward> reward) = 0;
};

} // namespace Tamsel::Core::Game::Base::System
