#pragma once

#include "Core/Game/Base/System/Ranking/IRankingController.h"
#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's ranking controller: it keeps what replies send, each ranking id they
// name replacing the one held; the expiry of rankings and their refresh come with the rankings.
class RankingController final : public IRankingController {
public:
    Json::OrderedMap<std::string, std::shared_ptr<RankingModel>> rankings;

    std::shared_ptr<RankingModel> GetRanking(const std::string& rankingId) const override {
        auto found = rankings.find(rankingId);
        return found == rankings.end() ? nullptr : found->second;
    }

    static void Describe(Json::Members<RankingController>& m) {
        m("rankings", &RankingController::rankings, Json::IgnoreNull);
    }
};

BROVAN_JSON_IN_PLACE_SUBTYPE(RankingController, "RankingController", IRankingController);

} // namespace Tamsel::Core::Game::Base::System
