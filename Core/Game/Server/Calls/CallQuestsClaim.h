#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Core/Game/Server/Calls/QuestClaimCallData.h"

#include <string>

namespace Tamsel::Core {

// "/Quests/Claim": claims a completed quest of a quest group; the game's quest groups set the group and the
// quest, never "variant".
class CallQuestsClaim : public CallProfileBase {
public:
    class Factory : public CallCreator<CallQuestsClaim> {};

    CallQuestsClaim() { _command = "/Quests/Claim"; }

    void SetQuest_group(const std::string& questGroup) { AddParameter("quest_group", questGroup); }
    void SetQuest_id(const std::string& questId) { AddParameter("quest_id", questId); }
    void SetVariant(const std::string& variant) { AddParameter("variant", variant); }

    // Reply.
    QuestClaimCallData questGachaReward;

    static void Describe(Json::Members<CallQuestsClaim>& m) {
        m.Base<CallProfileBase>();
        m("questGachaReward", &CallQuestsClaim::questGachaReward);
    }
};

} // namespace Tamsel::Core
