#pragma once

#include "Core/Game/Base/System/Ranking/RankingModel.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::System {

// The rankings the server sends under "rankingData", kept by ranking id.
class IRankingController {
public:
    virtual ~IRankingController() = default;
    // The stored ranking, or null.
    virtual std::shared_ptr<RankingModel> GetRanking(const std::string& rankingId) const = 0;
};

} // namespace Tamsel::Core::Game::Base::System
