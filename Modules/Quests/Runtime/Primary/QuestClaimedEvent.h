#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Brovan::Quests {

// A quest claimed: named by its row, category "QuestClaimed", valued at the hours since the first session.
class QuestClaimedEvent final : public Analytics::DesignEvent {
public:
    QuestClaimedEvent(const std::string& questId, float hoursSinceFirstSession)
        : DesignEvent(questId, {}, {"QuestClaimed"}, hoursSinceFirstSession) {}

    std::unique_ptr<Analytics::IEvent> Clone() const override { return std::make_unique<QuestClaimedEvent>(*this); }
};

} // namespace Tamsel::Brovan::Quests
