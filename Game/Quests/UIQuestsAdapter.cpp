/*
 * Leads a claim from the menu through the loading popup to the quest system, and its outcome back
 * through the closing popup to the menu. ClaimQuest stores the listener that either outcome later
 * tells, so a new claim replaces the listener of the one before. Popups and flights finish after
 * the call that started them, so their callbacks hold a weak pointer to the adapter's life and
 * check it before touching any member. Money rewards are credited here on the device, while gems
 * are only shown.
 */
#include "Game/Quests/UIQuestsAdapter.h"

#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/UI/IGenericPopupController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Quests/Runtime/Secondary/IBrovanUIQuestListener.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/quests/Runtime/Primary/QuestController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <optional>

namespace Tamsel::Brovan::Game::Quests {

using Brovan::Zones::eResourceType;
using Platform::Localization::Localization;

namespace {

// A resource without an effect gives no value, and a row that starts with one is handled without a
// flight.
std::optional<eResourceType> EffectOf(const std::string& resource) {
    if (resource == "money") return eResourceType::MONEY;
    if (resource == "gems") return eResourceType::GEMS;
    return std::nullopt;
}

} // namespace

void UIQuestsAdapter::ClaimQuest(const Tamsel::Quests::QuestController& questController,
                                 Brovan::Quests::IBrovanUIQuestListener* questListener) {
    // A plain pointer, kept until the outcome is told, so the menu must outlive its claim or the
    // adapter.
    listener = questListener;
    // The id is copied, so the callback does not depend on the quest still being there when the
    // popup has opened.
    const std::string questId = questController.GetDynamicModel().id;
    std::weak_ptr<int> alive = life;
    auto claim = [this, alive, questId] {
        if (alive.expired()) return;
        // Without a quest system the claim ends as an error, so the loading popup is hidden again
        // and the menu gets an answer.
        if (auto* quests = container.TryResolve<Brovan::Quests::BrovanQuestSystem>())
            quests->ClaimQuest(questId);
        else
            OnQuestClaimedError();
    };
    if (auto* menus = container.TryResolve<Purchases::IPurchasesMenus>())
        menus->ShowLoadingPopup(claim);
    else
        claim();
}

void UIQuestsAdapter::OnQuestClaimedSuccess(const Tamsel::Quests::QuestController* questController) {
    // The row outlives the quest, which goes once the claim has been told.
    std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> row =
        questController ? questController->Definition() : nullptr;
    std::weak_ptr<int> alive = life;
    auto hidden = [this, alive, row] {
        if (alive.expired() || !row) return;
        ShowReward(*row);
        if (listener) listener->OnQuestClaimedSuccess();
    };
    if (auto* menus = container.TryResolve<Purchases::IPurchasesMenus>())
        menus->HideLoadingPopup(hidden);
    else
        hidden();
}

void UIQuestsAdapter::OnQuestClaimedError() {
    std::weak_ptr<int> alive = life;
    // The error popup waits for the loading popup to be gone, and the menu is told after it is
    // shown.
    auto hidden = [this, alive] {
        if (alive.expired()) return;
        if (auto* popup = container.TryResolve<UI::IGenericPopupController>())
            popup->ShowMenu(Localization::GetText(ERROR_TITLE, "UI"), Localization::GetText(ERROR_MESSAGE, "UI"),
                            Localization::GetText(ERROR_BUTTON, "UI"), {}, false, true, "");
        if (listener) listener->OnQuestClaimedError();
    };
    if (auto* menus = container.TryResolve<Purchases::IPurchasesMenus>())
        menus->HideLoadingPopup(hidden);
    else
        hidden();
}

void UIQuestsAdapter::ShowReward(const Core::Game::Base::Model::QuestStaticModel& row) {
    // Rewards pair up by position, and the shorter list sets the count, so an entry without a
    // partner is ignored.
    const std::size_t rewards = std::min(row.reward_resource.size(), row.reward_amount.size());
    // Only the first reward decides on the flight; a row without rewards has none.
    const std::optional<eResourceType> effect = rewards > 0 ? EffectOf(row.reward_resource[0]) : std::nullopt;
    auto* effects = effect ? container.TryResolve<Brovan::Zones::IResourcesEffectsService>() : nullptr;
    // Every money reward is the device's to credit: the first flies when it can, the others land at once.
    bool credited = false;
    // Starts at 1 when the first reward flies, so that it is not credited twice. For money 100,
    // gems 2, money 50 and money 25 it credits 50 and 25 here and leaves the 100 to the flight.
    // Credit stands left of the "||" so that it runs for each money reward; the other way round,
    // the first success would skip the rest.
    for (std::size_t i = effects ? 1 : 0; i < rewards; ++i)
        if (row.reward_resource[i] == "money") credited = Credit(row, row.reward_amount[i]) || credited;
    if (!effects) {
        if (credited) Save();
        return;
    }
    effects->ShowCurrencyExplosion(*effect);
    // Gems alone need no further save. Money does, whether it flies or was credited above, and one
    // save on landing covers both.
    const bool save = effect == eResourceType::MONEY || credited;
    std::weak_ptr<int> alive = life;
    effects->AddCurrencyAnimatedFromUiPoint(*effect, row.reward_amount[0], {0.0f, 0.0f}, QUESTS_ITEM_TYPE,
                                            [this, alive, save] {
                                                // The claim's own save came before the money landed.
                                                if (save && !alive.expired()) Save();
                                            });
}

// Tells whether the money was added, so the caller saves only when something changed. A missing
// service or controller is logged and the claim goes on.
bool UIQuestsAdapter::Credit(const Core::Game::Base::Model::QuestStaticModel& row, std::int32_t amount) {
    auto* currencies = container.TryResolve<Brovan::Currency::ICurrencyService>();
    Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    if (!money) {
        Platform::Engine::Log::Error("#Quests# No money controller: quest " + row.id + "'s money is not credited.");
        return false;
    }
    money->AddAmount(amount, QUESTS_ITEM_TYPE, QUESTS_ITEM_TYPE, "");
    return true;
}

void UIQuestsAdapter::Save() {
    if (auto* save = container.TryResolve<Tamsel::Save::ISaveService>()) save->Save(nullptr);
}

} // namespace Tamsel::Brovan::Game::Quests
