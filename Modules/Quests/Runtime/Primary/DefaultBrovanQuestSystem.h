#pragma once

#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"

namespace Tamsel::Brovan::Quests {

// Stand-in until the quests land: there are none.
class DefaultBrovanQuestSystem : public IBrovanQuestSystem {
public:
    void Initialize(const std::vector<std::string>&) override {}
    void RefreshActiveQuestGroup() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Quests
