#include "Game/Model/BrovanGameDynamicModel.h"

#include <algorithm>

namespace Tamsel::Brovan::Game {

bool BrovanGameDynamicModel::IsSpecialCasePrizeClaimed(const std::string& specialCaseId, int prizePosition) const {
    auto claimed = _specialCasePrizesClaimed.find(specialCaseId);
    return claimed != _specialCasePrizesClaimed.end() &&
           std::find(claimed->second.begin(), claimed->second.end(), prizePosition) != claimed->second.end();
}

} // namespace Tamsel::Brovan::Game
