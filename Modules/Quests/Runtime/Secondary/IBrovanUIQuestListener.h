#pragma once

namespace Tamsel::Brovan::Quests {

// The screen that asked for a claim hears how it ended, once the reward or the error has been shown.
class IBrovanUIQuestListener {
public:
    virtual ~IBrovanUIQuestListener() = default;
    virtual void OnQuestClaimedSuccess() = 0;
    virtual void OnQuestClaimedError() = 0;
};

} // namespace Tamsel::Brovan::Quests
