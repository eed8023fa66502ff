#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Quests {
class QuestController;
}
namespace Tamsel::Brovan::Quests {
class BrovanQuestSystem;
}

namespace Tamsel::Brovan::Game::UI {

// What a quest card's claim button reports.
class IQuestInfoWidgetEventsListener {
public:
    virtual ~IQuestInfoWidgetEventsListener() = default;
    virtual void OnClaimQuestButtonClick(const Tamsel::Quests::QuestController& questController) = 0;
};

// One quest of the active group: its text, its progress and its first reward, and the claim button, which can be
// pressed once the quest is complete. The card names its quest by id and finds it again at the tap, so a card
// outliving its quest (claimed, or its group gone) claims nothing. Its parts are found by name below it
// ("descriptionLabel", "progressLabel", "rewardLabel", "claimButton"), so that a pool's copies find their own.
class QuestInfoWidget : public Platform::Engine::ClonableComponent<QuestInfoWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<QuestInfoWidget>&) {}

    QuestInfoWidget() = default;
    // A copy starts unbound, with no listener of its own yet.
    QuestInfoWidget(const QuestInfoWidget& other) : Platform::Engine::ClonableComponent<QuestInfoWidget>(other) {}

    void SetData(const Brovan::Quests::BrovanQuestSystem& quests, const Tamsel::Quests::QuestController& quest,
                 IQuestInfoWidgetEventsListener* listener);
    // The progress and whether it can be claimed.
    void Refresh();
    void Clear();

    const std::string& QuestId() const { return questId; }

private:
    Tamsel::Quests::QuestController* Quest() const;
    void OnClaim();

    const Brovan::Quests::BrovanQuestSystem* quests = nullptr;
    IQuestInfoWidgetEventsListener* listener = nullptr;
    std::string questId;
    bool subscribed = false;
};

// The quests of the active group, one card each in the group's order, or the no-quests text when there is no
// active group or it holds no quest. Cards come from a pool of copies of the template card.
class QuestsListWidget : public Platform::Engine::Component {
public:
    static constexpr int POOL_SIZE = 3;

    Platform::Engine::Ref<QuestInfoWidget> cardTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> content;
    Platform::Engine::Ref<Platform::Engine::SceneObject> noQuestsLabel;

    static void DescribeFields(Platform::Fields::Fields<QuestsListWidget>& f) {
        f("cardTemplate", &QuestsListWidget::cardTemplate).Required();
        f("content", &QuestsListWidget::content).Required();
        f("noQuestsLabel", &QuestsListWidget::noQuestsLabel);
    }

    void Initialize(const Brovan::Quests::BrovanQuestSystem* questSystem);
    void SetData(IQuestInfoWidgetEventsListener* listener);
    void Refresh();
    void Tick(float deltaTime);
    void Dispose();

    // The cards shown, in order.
    const std::vector<QuestInfoWidget*>& Cards() const { return cards; }

private:
    void DespawnCards();

    const Brovan::Quests::BrovanQuestSystem* quests = nullptr;
    IQuestInfoWidgetEventsListener* listener = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<QuestInfoWidget>> pool;
    std::vector<QuestInfoWidget*> cards;
};

} // namespace Tamsel::Brovan::Game::UI
