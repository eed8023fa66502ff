/*
 * Keeps the live parts of the main menu in step with marketing, season, skill and sale state by
 * polling injected adapters. The side tabs check on each tick whether to slide in or out. The
 * skill and sale lists are rebuilt in Refresh, which collects the entries to show and sizes a
 * WidgetRows pool to match; their ticks then pair row i with entry i to renew the texts. The
 * season buttons settle their visibility in Refresh and renew only the time on ticks. An adapter
 * may be null, and its widget then has nothing to show.
 */
#include "Game/UI/MainMenu/Widgets/MainMenuLiveWidgets.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/ISalesMenuController.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;
using Platform::Engine::SceneObject;
using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;

namespace {

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

// Searches direct children only and stops at the first with that name, so the result is null when
// that child lacks the component, even if a later namesake has it. Callers check for null.
template <class C>
C* Child(SceneObject& row, std::string_view name) {
    for (const auto& child : row.children())
        if (child->name() == name) return child->GetComponent<C>();
    return nullptr;
}

} // namespace

// --- The side tabs ---

void ActiveTabWidget::InitializeInternal() {
    shown = false;
    gameObject().SetActive(false);
}

void ActiveTabWidget::DisposeInternal() { sequence.Kill(); }

void ActiveTabWidget::TickInternal(float) {
    const bool running = IsRunning();
    // Slide records the new state, so it runs once per change and not on every tick of a running
    // animation.
    if (running != shown) Slide(running);
    // Once the run has ended the label is left alone, so the tab slides out with its last time
    // still on it.
    if (running)
        SetText(timeLabel,
                TimeExtensionsUtil::ToShortReadableTime(SecondsLeft(), 3, TIME_UNIT::SECOND, TIME_UNIT::DAY));
}

void ActiveTabWidget::Slide(bool in) {
    shown = in;
    Platform::UI::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group there is nothing to animate, so the tab just switches on or off.
    if (!group) return gameObject().SetActive(in);
    const auto* rect = group->gameObject().GetComponent<Platform::UI::RectTransform>();
    // The slide covers the tab's own width: at 200 wide it goes between -200 and 0. Without a rect
    // the distance is 0.
    const float width = rect ? rect->rect().width : 0.0f;
    // A change in mid-slide must stop the old sequence first, or two would move the same group.
    sequence.Kill();
    sequence = in ? Core::UI::UIAnimations::AppearHorizontal(*group, -width, 0.0f, SLIDE_DURATION)
                  : Core::UI::UIAnimations::DisappearHorizontal(*group, 0.0f, -width, SLIDE_DURATION);
}

void ActiveMarketingCampaignWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Marketing::UIMarketingAdapter>());
}

bool ActiveMarketingCampaignWidget::IsRunning() const { return marketing && marketing->IsCampaignActive(); }

float ActiveMarketingCampaignWidget::SecondsLeft() const {
    return marketing ? marketing->GetActiveCampaignRemainingTime() : 0.0f;
}

void ActiveSeasonWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>());
}

bool ActiveSeasonWidget::IsRunning() const { return season && season->IsSeasonActive(); }

float ActiveSeasonWidget::SecondsLeft() const {
    return season ? static_cast<float>(season->GetSeasonRemainingTime()) : 0.0f;
}

// --- Rows ---

void WidgetRows::Resize(SceneObject& rowTemplate, std::size_t count,
                        const std::function<void(SceneObject&, std::size_t)>& made) {
    // The template serves only as the source for copies and must not show as a row itself.
    rowTemplate.SetActive(false);
    // Rows destroyed elsewhere are dropped first, so that the size counts living rows and the loop
    // at the end can dereference each entry.
    std::erase_if(rows, [](const Platform::Engine::Ref<SceneObject>& row) { return !row; });
    while (rows.size() < count) {
        SceneObject& row =
            rowTemplate.world().Instantiate(rowTemplate, rowTemplate.parent(), [this](SceneObject& copy) {
                if (container) Platform::DI::SceneInjection::InjectGameObject(*container, copy);
            });
        // The name takes the index the row is about to get, counted from 0, the same number that
        // is handed to the callback below.
        row.SetName(rowTemplate.name() + " " + std::to_string(rows.size()));
        rows.emplace_back(&row);
        if (made) made(row, rows.size() - 1);
    }
    // Surplus rows are hidden and kept for reuse. With 2 rows and a count of 4, rows 2 and 3 are
    // made; a later count of 1 leaves row 0 on and hides the other three.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < count);
    shown = count;
}

// Goes by the count of the last Resize, not by the active flag, so a row that a tick has hidden is
// still in the list. Destroyed rows are left out, which is why callers bound their loops by both
// sizes.
std::vector<SceneObject*> WidgetRows::Shown() const {
    std::vector<SceneObject*> living;
    for (std::size_t i = 0; i < std::min(shown, rows.size()); ++i)
        if (SceneObject* row = rows[i].Get()) living.push_back(row);
    return living;
}

void WidgetRows::Clear() {
    for (const Platform::Engine::Ref<SceneObject>& row : rows)
        if (SceneObject* found = row.Get()) found->world().Destroy(*found);
    rows.clear();
    shown = 0;
}

// --- Active skills ---

void ActiveSkillsParentWidget::Inject(Platform::DI::DiContainer& container) {
    rows.SetContainer(&container);
    InjectDependencies(container.TryResolve<Skills::UISkillAdapter>());
}

void ActiveSkillsParentWidget::InitializeInternal() {
    if (SceneObject* row = rowTemplate.Get()) row->SetActive(false);
}

void ActiveSkillsParentWidget::Refresh() {
    SceneObject* row = rowTemplate.Get();
    if (!row) return;
    // The list holds plain pointers between refreshes, so the skill controllers must live until
    // the next Refresh replaces them.
    shown.clear();
    if (skills)
        for (const Brovan::Skills::SkillController* skill : skills->GetActiveSkills()) shown.push_back(skill);
    // Without an adapter the list is empty, so this hides every row, and the loop below can use
    // skills unchecked.
    rows.Resize(*row, shown.size());
    const std::vector<SceneObject*> made = rows.Shown();
    for (std::size_t i = 0; i < made.size() && i < shown.size(); ++i) {
        if (auto* icon = Child<Platform::UI::Image>(*made[i], "icon")) {
            const std::shared_ptr<Platform::Engine::Sprite> sprite = skills->GetSkillIcon(*shown[i]);
            // A missing icon clears the name, as a reused row would otherwise keep the icon of the
            // skill it showed before.
            icon->sprite = sprite ? sprite->name : std::string();
        }
    }
    // Fills in the labels at once instead of leaving old text until the next tick.
    TickInternal(0.0f);
}

void ActiveSkillsParentWidget::TickInternal(float) {
    const std::vector<SceneObject*> made = rows.Shown();
    for (std::size_t i = 0; i < made.size() && i < shown.size(); ++i) {
        // Ended: its row goes; a skill activated again waits for the next refresh.
        if (!skills || !shown[i]->IsActive()) {
            made[i]->SetActive(false);
            continue;
        }
        if (auto* label = Child<Platform::UI::Text>(*made[i], "label"))
            label->text = skills->GetActiveString(*shown[i]);
    }
}

// --- Sales ---

void MainMenuSalesWidget::Inject(Platform::DI::DiContainer& container) {
    rows.SetContainer(&container);
    InjectDependencies(container.TryResolve<Sales::IUISalesAdapter>(), container.TryResolve<IBrovanUISystem>());
}

void MainMenuSalesWidget::InitializeInternal() {
    if (SceneObject* row = rowTemplate.Get()) row->SetActive(false);
}

void MainMenuSalesWidget::DisposeInternal() {
    // Listeners capture this widget, so they come off before the rows that carry the buttons are
    // destroyed.
    for (auto& [button, id] : listeners)
        if (Core::UI::ButtonBase* found = button.Get()) {
            found->onClick.RemoveListener(id);
            found->Dispose();
        }
    listeners.clear();
    rows.Clear();
    shown.clear();
}

void MainMenuSalesWidget::Refresh() {
    SceneObject* row = rowTemplate.Get();
    if (!row) return;
    shown.clear();
    if (sales && sales->ShouldSalesBeVisible())
        for (const std::shared_ptr<BrovanSaleDynamicModel>& sale : sales->GetActiveSales())
            if (sale && sales->GetSaleTimeLeft(*sale) > 0 && sales->CanBuyActiveSale(*sale)) shown.push_back(sale);
    rows.Resize(*row, shown.size(), [this](SceneObject& made, std::size_t index) {
        if (auto* button = made.GetComponent<Core::UI::ButtonBase>()) {
            button->Initialize();
            // The listener is added once per row and captures the position, not the sale, so a
            // reused row opens whatever it shows now. When the list goes from A, B to just B, a
            // tap on row 0 opens B.
            listeners.emplace_back(button, button->onClick.AddListener([this, index] { OnRowTapped(index); }));
        }
    });
    const std::vector<SceneObject*> made = rows.Shown();
    for (std::size_t i = 0; i < made.size() && i < shown.size(); ++i) {
        const std::string& id = shown[i]->id;
        if (auto* image = made[i]->GetComponent<Platform::UI::Image>()) {
            const Sales::IUISalesAdapter::SpritePtr sprite = sales->GetSaleButtonSprite(id);
            if (sprite) image->sprite = sprite->name;
            image->color = Platform::Engine::ToColor32(sales->GetSaleButtonColor(id));
        }
        if (auto* label = Child<Platform::UI::Text>(*made[i], "label")) label->text = sales->GetSaleButtonLabel(id);
    }
    TickInternal(0.0f);
}

void MainMenuSalesWidget::TickInternal(float) {
    if (!sales) return;
    const std::vector<SceneObject*> made = rows.Shown();
    bool ended = false;
    for (std::size_t i = 0; i < made.size() && i < shown.size(); ++i) {
        const int left = sales->GetSaleTimeLeft(*shown[i]);
        ended = ended || left <= 0;
        if (auto* label = Child<Platform::UI::Text>(*made[i], "timeLabel"))
            label->text = TimeExtensionsUtil::ToCronometer(left, TIME_UNIT::SECOND, TIME_UNIT::HOUR);
    }
    // Waits until the loop is done, because Refresh rebuilds the list and the rows being walked. A
    // sale with 0 left is dropped there, so the nested tick normally finds none ended and the
    // recursion stops.
    if (ended) Refresh();
}

void MainMenuSalesWidget::OnRowTapped(std::size_t index) {
    // The list may have shrunk since the row was made, so the captured index is checked against
    // its present size.
    if (index >= shown.size() || !ui) return;
    ui->SalesMenuController().ShowMenu(shown[index], nullptr);
}

// --- Season offer buttons ---

void SeasonOfferButtonBase::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>());
}

void SeasonOfferButtonBase::InitializeInternal() {
    if (Core::UI::ButtonBase* own = button.Get()) {
        own->Initialize();
        listener = own->onClick.AddListener([this] { Open(); });
    }
}

void SeasonOfferButtonBase::DisposeInternal() {
    if (Core::UI::ButtonBase* own = button.Get()) {
        // An id of -1 means that no listener is held, as before initialization or after an earlier
        // dispose.
        if (listener >= 0) own->onClick.RemoveListener(listener);
        own->Dispose();
    }
    listener = -1;
}

void SeasonOfferButtonBase::Refresh() {
    // The null check must come first, because the subclasses' ShouldBeVisible uses season
    // unchecked. SecondsLeft relies on the same check in TickInternal.
    const bool visible = season && ShouldBeVisible();
    if (gameObject().activeSelf() != visible) gameObject().SetActive(visible);
    if (visible) TickInternal(0.0f);
}

// Renews only the time and does not test visibility, so a button whose offer has ended stays until
// Refresh is called.
void SeasonOfferButtonBase::TickInternal(float) {
    if (season && gameObject().activeSelf())
        SetText(timeLabel,
                TimeExtensionsUtil::ToShortReadableTime(SecondsLeft(), 2, TIME_UNIT::SECOND, TIME_UNIT::DAY));
}

// All three offers need an in-app id and their own visibility rule met; a single failure hides the
// whole button, as its menu is opened with all three together.
bool SeasonPassOfferButtonWidget::ShouldBeVisible() const {
    return !season->GetSeasonPremiumPassOfferContent().inAppId.empty() &&
           !season->GetSeasonManagerOfferContent().inAppId.empty() &&
           !season->GetSeasonPackOfferContent().inAppId.empty() && season->ShouldPremiumOfferBeVisible() &&
           season->ShouldManagerOfferBeVisible() && season->ShouldPackOfferBeVisible();
}

float SeasonPassOfferButtonWidget::SecondsLeft() const { return static_cast<float>(season->GetSeasonRemainingTime()); }

void SeasonPassOfferButtonWidget::Open() {
    if (season)
        season->ShowSeasonOfferMenu(season->GetSeasonPremiumPassOfferContent(), season->GetSeasonManagerOfferContent(),
                                    season->GetSeasonPackOfferContent(), nullptr);
}

bool PostSeasonOfferButtonWidget::ShouldBeVisible() const { return season->ShouldPostSeasonOfferBeVisible(); }

float PostSeasonOfferButtonWidget::SecondsLeft() const {
    return static_cast<float>(season->GetPostSeasonRemainingTime());
}

void PostSeasonOfferButtonWidget::Open() {
    if (season) season->ShowPostSeasonOfferMenu();
}

} // namespace Tamsel::Brovan::Game::UI
