/*
 * Gives the progress time reducer its tier rows directly out of the game's static model, without
 * copying or filtering them.
 */
#include "Game/ProgressTimeReducer/BrovanProgressTimeReductionTierRows.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::ProgressTimeReducer {

BrovanProgressTimeReductionTierRows::BrovanProgressTimeReductionTierRows(Platform::DI::DiContainer& container)
    : BrovanProgressTimeReductionTierRows(container.Resolve<BrovanGameStaticModel>()) {}

const BrovanProgressTimeReductionTierRows::Rows* BrovanProgressTimeReductionTierRows::GetProgressTimeReductionTiers()
    const {
    // Points into the static model, so the result is not null and stays the model's property;
    // callers must not free it.
    return &staticModel.ProgressTimeReductionTiers();
}

} // namespace Tamsel::Brovan::Game::ProgressTimeReducer
