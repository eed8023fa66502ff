/*
 * Turns tab taps into choices for the listener and draws what the adapter reports. The two
 * selectors hold a tab group each and follow the same life: Initialize selects tab 0,
 * SubscribeToEvents adds one listener, and Dispose removes it before letting the group go. The
 * procedure selector also keeps the list of types it last drew, which links a tab's index to its
 * type. The info widget has no input; it is redrawn in full by Refresh and only in its duration by
 * Tick.
 */
#include "Game/UI/Marketing/MarketingWidgets.h"

#include "Core/Game/UI/Buttons/TabButton.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Platform/Localization/Localization.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;

namespace {

// The tab's own label and icon, and its lock, by their names under it.
Platform::UI::Text* TabLabel(Core::UI::TabButton& tab) {
    // Gives null when the child is absent or has no Text, and the caller then leaves the tab's
    // text alone.
    Platform::Engine::SceneObject* label = tab.gameObject().FindChild("label");
    return label ? label->GetComponent<Platform::UI::Text>() : nullptr;
}

} // namespace

void ProcedureTypeSelectorWidget::Initialize(const Marketing::UIMarketingAdapter* marketing,
                                             IMarketingSelectorsListener* selectorsListener) {
    adapter = marketing;
    listener = selectorsListener;
    if (BrovanTabButtonsGroup* group = tabs.Get()) {
        group->Initialize();
        group->SelectInstantly(0);
    }
}

void ProcedureTypeSelectorWidget::SubscribeToEvents() {
    // Drops an earlier subscription first, so subscribing twice still reports a tap once.
    UnSubscribeToEvents();
    if (BrovanTabButtonsGroup* group = tabs.Get())
        tabListener = group->onTabSelected.AddListener([this](int index) {
            // The index counts tabs, which can outnumber the types, and the list is empty until
            // the first Refresh. With three types, 0 to 2 are reported while -1 and 3 are ignored.
            if (index < 0 || index >= static_cast<int>(shownTypes.size())) return;
            if (listener) listener->OnProcedureTypeSelected(shownTypes[index]);
        });
}

void ProcedureTypeSelectorWidget::UnSubscribeToEvents() {
    if (BrovanTabButtonsGroup* group = tabs.Get(); group && tabListener >= 0)
        group->onTabSelected.RemoveListener(tabListener);
    // Below zero means not subscribed; it is set even when the group is gone, so a later call does
    // not use an old index.
    tabListener = -1;
}

void ProcedureTypeSelectorWidget::Refresh() {
    // A null adapter gives an empty list, so every tab is hidden and the loop below never reaches
    // the calls on the adapter.
    shownTypes = adapter ? adapter->GetProcedureTypes() : std::vector<std::string>();
    BrovanTabButtonsGroup* group = tabs.Get();
    if (!group) return;
    // The tabs are fixed by the layout: with four tabs and three types, the tab at index 3 is
    // hidden, while a type beyond the last tab would not appear.
    for (int i = 0; i < group->Count(); ++i) {
        Core::UI::TabButton* tab = group->Tab(i);
        const bool shown = i < static_cast<int>(shownTypes.size());
        tab->gameObject().SetActive(shown);
        if (!shown) continue;
        const std::string& type = shownTypes[i];
        const bool unlocked = adapter->IsMarketingCampaignUnlocked(type);
        // This is what keeps a locked type from being chosen; the tap handler checks only the
        // index, not the lock.
        tab->SetInteractable(unlocked);
        if (Platform::UI::Text* label = TabLabel(*tab)) label->text = adapter->GetProcedureName(type);
        if (Platform::Engine::SceneObject* icon = tab->gameObject().FindChild("icon"))
            if (auto* image = icon->GetComponent<Platform::UI::Image>())
                image->sprite = adapter->GetProcedureIconName(type).value_or("");
        if (Platform::Engine::SceneObject* lock = tab->gameObject().FindChild("lock")) lock->SetActive(!unlocked);
    }
}

void ProcedureTypeSelectorWidget::ResetSelectedTabButtonIndex() {
    if (BrovanTabButtonsGroup* group = tabs.Get()) group->SelectInstantly(0);
}

void ProcedureTypeSelectorWidget::Dispose() {
    // Comes before the group's Dispose and before the listener is cleared, so no tap is reported
    // during teardown.
    UnSubscribeToEvents();
    if (BrovanTabButtonsGroup* group = tabs.Get()) group->Dispose();
    adapter = nullptr;
    listener = nullptr;
}

// Takes no adapter, because these tabs do not depend on marketing's state.
void CampaignAggressivenessSelectorWidget::Initialize(IMarketingSelectorsListener* selectorsListener) {
    listener = selectorsListener;
    if (BrovanTabButtonsGroup* group = tabs.Get()) {
        group->Initialize();
        group->SelectInstantly(0);
    }
}

void CampaignAggressivenessSelectorWidget::SubscribeToEvents() {
    UnSubscribeToEvents();
    if (BrovanTabButtonsGroup* group = tabs.Get())
        tabListener = group->onTabSelected.AddListener([this](int index) {
            // The index goes on unchanged: the high tab arrives as 2, which the menu casts to the
            // enum.
            if (listener) listener->OnCampaignAggressivenessSelected(index);
        });
}

void CampaignAggressivenessSelectorWidget::UnSubscribeToEvents() {
    if (BrovanTabButtonsGroup* group = tabs.Get(); group && tabListener >= 0)
        group->onTabSelected.RemoveListener(tabListener);
    tabListener = -1;
}

void CampaignAggressivenessSelectorWidget::ResetSelectedTabButtonIndex() {
    if (BrovanTabButtonsGroup* group = tabs.Get()) group->SelectInstantly(0);
}

void CampaignAggressivenessSelectorWidget::Dispose() {
    UnSubscribeToEvents();
    if (BrovanTabButtonsGroup* group = tabs.Get()) group->Dispose();
    listener = nullptr;
}

// A running campaign takes precedence over the arguments: its own type, improvement and remaining
// time are shown, even if the player has since selected another type. The arguments count only
// while none runs.
void CampaignInfoWidget::Refresh(const std::string& procedureType, std::int32_t aggressiveness) {
    if (!adapter) return;
    const bool running = adapter->IsCampaignActive();
    const std::string type = running ? adapter->GetActiveCampaignProcedureType() : procedureType;
    const float improvement = running ? adapter->GetActiveCampaignImprovementPercentage()
                                      : adapter->GetCampaignImprovementPercentage(procedureType, aggressiveness);
    if (Platform::UI::Text* label = procedureNameLabel.Get()) label->text = adapter->GetProcedureName(type);
    if (Platform::UI::Image* icon = procedureIcon.Get())
        icon->sprite = adapter->GetProcedureIconName(type).value_or("");
    // Rounded to a whole number before it fills the localized text, halves away from zero: 12.4
    // gives 12 and 12.5 gives 13.
    if (Platform::UI::Text* label = improvementLabel.Get())
        label->text = Core::Game::Utils::StringExtensions::FillPlaceholders(
            Platform::Localization::Localization::GetText(IMPROVEMENT_KEY, "UI"),
            {std::to_string(static_cast<long long>(std::lround(improvement)))});
    ShowDuration(running ? adapter->GetActiveCampaignRemainingTime()
                         : adapter->GetCampaignDuration(procedureType, aggressiveness));
}

void CampaignInfoWidget::Tick(float) {
    // Only the time changes from frame to frame. Once the campaign is over this stops writing, and
    // the label keeps its last text until the next Refresh.
    if (adapter && adapter->IsCampaignActive()) ShowDuration(adapter->GetActiveCampaignRemainingTime());
}

// Used for both the planned duration and the time left, so the two read in the same format.
void CampaignInfoWidget::ShowDuration(float seconds) {
    if (Platform::UI::Text* label = durationLabel.Get())
        label->text = TimeExtensionsUtil::ToShortReadableTime(seconds, 2, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                              TimeExtensionsUtil::TIME_UNIT::DAY);
}

} // namespace Tamsel::Brovan::Game::UI
