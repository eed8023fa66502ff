#pragma once

#include "Core/Game/Base/Model/Game/ById.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReductionTierStaticModel.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

// The tier rows, in the sheet's order (the game's port).
class IProgressTimeReductionTierRows {
public:
    using Rows = Core::Game::Base::Model::ById<ProgressTimeReductionTierStaticModel>;

    virtual ~IProgressTimeReductionTierRows() = default;
    // Null when the game data has no such sheet.
    virtual const Rows* GetProgressTimeReductionTiers() const = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
