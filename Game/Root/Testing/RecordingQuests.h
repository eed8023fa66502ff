/*
 * Traces the calls made on a quest system and does no quest work.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// Records "Initialize all", or "Initialize <n>" for n groups.
struct RecordingQuests : TracePart, Brovan::Quests::IBrovanQuestSystem {
    using TracePart::TracePart;
    void Initialize(const std::vector<std::string>& groups) override {
        // Only the number of groups is kept, so two different lists of the same length leave the
        // same entry, such as "Initialize 2".
        Record(groups.empty() ? "Initialize all" : "Initialize " + std::to_string(groups.size()));
    }
    void RefreshActiveQuestGroup() override { Record("RefreshActiveQuestGroup"); }
    void Dispose() override { Record("Dispose"); }
};

} // namespace Tamsel::Brovan::Game::Testing
