/*
 * Lets the progress time reducer module read its tiers through its own interface, while the rows
 * stay in the game's static model.
 */
#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReductionTierRows.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::ProgressTimeReducer {

// The game data's "progressTimeReductionTiers" sheet.
class BrovanProgressTimeReductionTierRows : public Brovan::ProgressTimeReducer::IProgressTimeReductionTierRows {
public:
    explicit BrovanProgressTimeReductionTierRows(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit BrovanProgressTimeReductionTierRows(Platform::DI::DiContainer& container);

    const Rows* GetProgressTimeReductionTiers() const override;

private:
    // The model must outlive this object and also the row pointers handed out through it.
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::ProgressTimeReducer
