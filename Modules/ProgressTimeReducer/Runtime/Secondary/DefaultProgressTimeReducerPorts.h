#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReducerGameSaver.h"
#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReductionTierRows.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

// No tier sheet: every wait gets no reduction, no cooldown and no video.
class NoProgressTimeReductionTierRows : public IProgressTimeReductionTierRows {
public:
    const Rows* GetProgressTimeReductionTiers() const override { return nullptr; }
};

// Nothing to save to.
class NoProgressTimeReducerGameSaver : public IProgressTimeReducerGameSaver {
public:
    void SaveGame(bool) override {}
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
