#pragma once

#include "Core/Game/Base/Model/Static/QuestStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Quests {
class QuestController;
}
namespace Tamsel::Brovan::Quests {
class IBrovanUIQuestListener;
}

namespace Tamsel::Brovan::Game::Quests {

// The quests menu's door to a claim: the loading popup while the server answers, then the reward's burst and
// flight to the header, or the error popup, and then the menu's listener. The money of a quest is the device's
// to credit: the first money reward flies from the screen's centre and lands as "Quests", the others are
// credited at once, and the game is saved once the money is in. Gems only fly: the server's reply granted them.
class UIQuestsAdapter {
public:
    static constexpr const char* QUESTS_ITEM_TYPE = "Quests";
    static constexpr const char* ERROR_TITLE = "UI_CLAIM_QUEST_ERROR_TITLE";
    static constexpr const char* ERROR_MESSAGE = "UI_CLAIM_QUEST_ERROR";
    static constexpr const char* ERROR_BUTTON = "UI_CONTINUE";

    explicit UIQuestsAdapter(Platform::DI::DiContainer& container) : container(container) {}

    // Keeps the listener (in place of one kept before), shows the loading popup and, once it is shown, claims.
    void ClaimQuest(const Tamsel::Quests::QuestController& questController,
                    Brovan::Quests::IBrovanUIQuestListener* questListener);
    // Hides the loading popup; once hidden, the reward of the claimed quest (none: nothing more).
    void OnQuestClaimedSuccess(const Tamsel::Quests::QuestController* questController);
    // Hides the loading popup; once hidden, the error popup, then the listener.
    void OnQuestClaimedError();

private:
    void ShowReward(const Core::Game::Base::Model::QuestStaticModel& row);
    // Credits the money at once; false, logged, without a money controller.
    bool Credit(const Core::Game::Base::Model::QuestStaticModel& row, std::int32_t amount);
    void Save();

    Platform::DI::DiContainer& container;
    Brovan::Quests::IBrovanUIQuestListener* listener = nullptr;
    // A popup's animation that ends after the adapter is gone finds it gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Quests
