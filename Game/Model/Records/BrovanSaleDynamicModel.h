#pragma once

#include "Core/Game/Base/Model/Dynamic/SaleDynamicModel.h"
#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The game's timed sale record; a sale is active while start_time <= server time < end_time.
struct BrovanSaleDynamicModel : Core::Game::Base::Model::SaleDynamicModel {
    // The start second is inside the window, the end second is not.
    bool IsActive(long long currentTime) const { return start_time <= currentTime && currentTime < end_time; }

    static void Describe(Json::Members<BrovanSaleDynamicModel>& m) {
        m.Base<Core::Game::Base::Model::SaleDynamicModel>();
    }
};

} // namespace Tamsel::Brovan::Game
