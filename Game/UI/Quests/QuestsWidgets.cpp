/*
 * Builds one card for each quest of the active group and keeps its progress and claim button
 * current. The list's refresh returns all cards to the pool and spawns them anew, while its tick
 * only updates the cards already out. A card holds a quest id and looks the quest up in the active
 * group each time, so it keeps no pointer to a quest that may go. Initialize has to run before
 * cards can appear, since it makes the pool.
 */
#include "Game/UI/Quests/QuestsWidgets.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "packages/quests/Runtime/Primary/QuestController.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

namespace {

// Null when the owner has no child of that name or the child lacks the component.
template <class T>
T* Part(const Platform::Engine::Component& owner, std::string_view name) {
    Platform::Engine::SceneObject* child = owner.gameObject().FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

void Write(const Platform::Engine::Component& owner, std::string_view name, const std::string& text) {
    if (auto* label = Part<Platform::UI::Text>(owner, name)) label->text = text;
}

// Rounds down, so 9.9 reads "9" and a goal never looks reached early.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }

} // namespace

void QuestInfoWidget::SetData(const Brovan::Quests::BrovanQuestSystem& questSystem,
                              const Tamsel::Quests::QuestController& quest, IQuestInfoWidgetEventsListener* owner) {
    quests = &questSystem;
    listener = owner;
    questId = quest.GetStaticModel().id;
    // A pooled card gets new data many times, but its click is hooked up once; a second listener
    // would report one tap twice.
    if (auto* button = Part<Core::UI::ButtonBase>(*this, "claimButton"); button && !subscribed) {
        button->Initialize();
        button->onClick.AddListener([this] { OnClaim(); });
        subscribed = true;
    }
    Write(*this, "descriptionLabel", questSystem.GetQuestDescription(questId));
    const auto& row = quest.GetStaticModel();
    // Only the first reward is shown: 500 gives "+500", and no reward gives an empty label.
    Write(*this, "rewardLabel",
          row.reward_amount.empty() ? std::string() : "+" + std::to_string(row.reward_amount.front()));
    Refresh();
}

Tamsel::Quests::QuestController* QuestInfoWidget::Quest() const {
    Tamsel::Quests::QuestGroupController* group = quests ? quests->ActiveQuestGroup() : nullptr;
    return group ? group->Find(questId) : nullptr;
}

void QuestInfoWidget::Refresh() {
    Tamsel::Quests::QuestController* quest = Quest();
    // The texts stay as they were when the quest is no longer in the active group.
    if (!quest) return;
    const auto& goals = quest->GetStaticModel().goal_value;
    const float target = goals.empty() ? 0.0f : static_cast<float>(goals.front());
    // Capped at the goal, and a completed quest shows the full goal whatever its counter says.
    // With a goal of 10, a count of 3.7 gives "3/10" and 12 gives "10/10".
    const float actual = quest->IsCompleted() ? target : std::fmin(quest->GetActualAmount(0), target);
    Write(*this, "progressLabel", Whole(actual) + "/" + Whole(target));
    if (auto* button = Part<Core::UI::ButtonBase>(*this, "claimButton")) button->SetInteractable(quest->IsCompleted());
}

void QuestInfoWidget::OnClaim() {
    Tamsel::Quests::QuestController* quest = Quest();
    if (quest && quest->IsCompleted() && listener) listener->OnClaimQuestButtonClick(*quest);
}

// The button stays subscribed, so the card can be reused; with no listener a tap does nothing.
void QuestInfoWidget::Clear() {
    listener = nullptr;
    questId.clear();
}

void QuestsListWidget::Initialize(const Brovan::Quests::BrovanQuestSystem* questSystem) {
    quests = questSystem;
    QuestInfoWidget* card = cardTemplate.Get();
    Platform::Engine::SceneObject* container = content.Get();
    // No pool is made then, and the list stays empty.
    if (!card || !container) return;
    card->gameObject().SetActive(false);
    pool = std::make_unique<Frameworks::Pools::InternalPool<QuestInfoWidget>>(*card, *container, POOL_SIZE, nullptr);
}

void QuestsListWidget::SetData(IQuestInfoWidgetEventsListener* cardsListener) {
    listener = cardsListener;
    Refresh();
}

void QuestsListWidget::DespawnCards() {
    for (QuestInfoWidget* card : cards) {
        card->Clear();
        // No longer named after a quest that a later card may show.
        card->gameObject().SetName("idleCard");
        if (pool) pool->Despawn(card);
    }
    cards.clear();
}

void QuestsListWidget::Refresh() {
    DespawnCards();
    Tamsel::Quests::QuestGroupController* group = quests ? quests->ActiveQuestGroup() : nullptr;
    if (group && pool)
        for (const std::string& id : group->QuestsOrder()) {
            const Tamsel::Quests::QuestController* quest = group->Find(id);
            if (!quest) continue;
            QuestInfoWidget* card = pool->Spawn();
            // If the pool gives no card, the list stops there and keeps those already placed.
            if (!card) break;
            // In the group's order, below the cards before it, and named after its quest.
            card->gameObject().transform().SetAsLastSibling();
            card->gameObject().SetName(id);
            card->SetData(*quests, *quest, listener);
            cards.push_back(card);
        }
    if (Platform::Engine::SceneObject* empty = noQuestsLabel.Get()) empty->SetActive(cards.empty());
}

// A change of group is picked up by Refresh, not here.
void QuestsListWidget::Tick(float) {
    for (QuestInfoWidget* card : cards) card->Refresh();
}

void QuestsListWidget::Dispose() {
    // Cards go back while the pool still exists.
    DespawnCards();
    if (pool) pool->Dispose();
    pool.reset();
    listener = nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
