#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Quests {

// The quests as the game root and the rooms drive them, with the one active quest group the player sees.
class IBrovanQuestSystem {
public:
    virtual ~IBrovanQuestSystem() = default;
    // Starts the quest operator over those groups (all groups when none are given) and picks the active group.
    virtual void Initialize(const std::vector<std::string>& questGroups) = 0;
    // Refreshes all groups and picks the active one again, reporting it to its listener.
    virtual void RefreshActiveQuestGroup() = 0;
    // Replaces the operator by an empty one.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Quests
