/*
 * Shows one row per employee type, with its texts, price, figures and the buttons to hire and
 * fire. The list widget takes rows from a pool, initializes each and gives it a type; the row then
 * reads everything it shows from the adapter. A press on a button changes the staff through the
 * adapter and refreshes that row alone. The list must be initialized before SetData, since without
 * the pool no rows are made.
 */
#include "Game/UI/Employees/EmployeesWidgets.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Utils/UIExtensions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <type_traits>

namespace Tamsel::Brovan::Game::UI {

namespace {

// Finds a named child and returns its component of type T, or the child itself when T is
// SceneObject; null when either is absent. The constexpr branch is needed because a SceneObject
// cannot be asked for as a component of itself.
template <class T>
T* Part(Platform::Engine::SceneObject& owner, std::string_view name) {
    Platform::Engine::SceneObject* child = owner.FindChild(name);
    if constexpr (std::is_same_v<T, Platform::Engine::SceneObject>)
        return child;
    else
        return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void EmployeeHireWidget::Inject(Platform::DI::DiContainer& c) {
    InjectDependencies(c.TryResolve<Employees::UIEmployeesAdapter>());
}

void EmployeeHireWidget::FindParts() {
    // Once: the buttons are renamed after the type afterwards.
    if (fireButton || hireButton) return;
    Platform::Engine::SceneObject& row = gameObject();
    typeIcon = Part<Platform::UI::Image>(row, "typeIcon");
    portraitImage = Part<Platform::UI::Image>(row, "portraitImage");
    nameLabel = Part<Platform::UI::Text>(row, "nameLabel");
    descriptionLabel = Part<Platform::UI::Text>(row, "descriptionLabel");
    stats = Part<Platform::Engine::SceneObject>(row, "stats");
    fireButton = Part<Core::UI::ButtonBase>(row, "fireButton");
    hireButton = Part<BuyButton>(row, "hireButton");
    // These two sit under the hire button, so they are looked up from there and not from the row.
    if (BuyButton* hire = hireButton.Get()) {
        extraIcon = Part<Platform::UI::Image>(hire->gameObject(), "extraIcon");
        extraLabel = Part<Platform::UI::Text>(hire->gameObject(), "extraLabel");
    }
}

void EmployeeHireWidget::InitializeInternal() {
    FindParts();
    if (Core::UI::ButtonBase* fire = fireButton.Get()) fire->Initialize();
    if (BuyButton* hire = hireButton.Get()) {
        hire->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
        hire->Initialize();
    }
}

// An empty type turns Refresh, OnFire and OnHire into no-ops until SetData gives the row a new
// one.
void EmployeeHireWidget::DisposeInternal() { employeeType.clear(); }

void EmployeeHireWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* fire = fireButton.Get()) fireListener = fire->onClick.AddListener([this] { OnFire(); });
    if (BuyButton* hire = hireButton.Get()) hireListener = hire->onClick.AddListener([this] { OnHire(); });
}

void EmployeeHireWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* fire = fireButton.Get()) fire->onClick.RemoveListener(fireListener);
    if (BuyButton* hire = hireButton.Get()) hire->onClick.RemoveListener(hireListener);
    // The ids are dropped so that a later unsubscribe cannot use them again.
    fireListener = hireListener = 0;
}

void EmployeeHireWidget::TickInternal(float deltaTime) {
    // The hire button follows the money.
    if (BuyButton* hire = hireButton.Get(); hire && hire->gameObject().activeSelf()) hire->Tick(deltaTime);
}

void EmployeeHireWidget::SetData(const std::string& type) {
    employeeType = type;
    // The button names carry the type, so the buttons of different rows can be told apart. This is
    // also why FindParts keeps its first result: a reused row no longer has a child called
    // fireButton.
    if (Core::UI::ButtonBase* fire = fireButton.Get()) fire->gameObject().SetName(FIRE_BUTTON_PREFIX + type);
    if (BuyButton* hire = hireButton.Get()) hire->gameObject().SetName(HIRE_BUTTON_PREFIX + type);
    Refresh();
}

void EmployeeHireWidget::Refresh() {
    // Everything below is read afresh from the adapter, so calling this repeatedly is harmless;
    // parts the row lacks are skipped.
    if (!adapter || employeeType.empty()) return;
    if (Platform::UI::Image* icon = typeIcon.Get()) icon->sprite = adapter->GetEmployeeTypeIcon(employeeType);
    if (Platform::UI::Image* portrait = portraitImage.Get())
        portrait->sprite = adapter->GetEmployeeTypePortrait(employeeType);
    if (Platform::UI::Text* name = nameLabel.Get()) name->text = adapter->GetEmployeeTypeName(employeeType);
    if (Platform::UI::Text* description = descriptionLabel.Get())
        description->text = adapter->GetEmployeeTypeDescription(employeeType);

    const std::int32_t hired = adapter->GetEmployeesHiredByType(employeeType);
    const std::int32_t places = adapter->GetMaxEmployeesByType(employeeType);
    if (BuyButton* hire = hireButton.Get()) {
        hire->SetPrice(adapter->GetEmployeeTypeHireCost(employeeType));
        if (Platform::UI::Image* icon = extraIcon.Get()) icon->sprite = MONEY_ICON;
        if (Platform::UI::Text* label = extraLabel.Get())
            label->text = adapter->GetEmployeeTypeSalaryPerHour(employeeType);
        // There is room while fewer are hired than there are places: 2 of 3 shows the button, 3 of
        // 3 hides it, and so does a type with 0 places.
        const bool open = hired < places;
        hire->gameObject().SetActive(open);
        // Shown, it can be pressed while the money covers the price; hidden, never.
        if (open)
            hire->Tick(0.0f);
        else
            hire->SetInteractable(false);
    }

    // A line per figure; lines beyond them hide.
    if (Platform::Engine::SceneObject* lines = stats.Get()) {
        const auto figures = adapter->GetEmployeeTypeStats(employeeType);
        const int count = lines->transform().childCount();
        for (int i = 0; i < count; ++i) {
            Platform::Engine::Transform* child = lines->transform().GetChild(i);
            if (!child) continue;
            Platform::Engine::SceneObject& line = child->gameObject();
            const bool used = i < static_cast<int>(figures.size());
            line.SetActive(used);
            if (!used) continue;
            if (auto* icon = Part<Platform::UI::Image>(line, "icon")) icon->sprite = figures[i].icon;
            if (auto* value = Part<Platform::UI::Text>(line, "value")) value->text = figures[i].value;
        }
    }
    // With nobody of this type hired there is no one to fire.
    if (Core::UI::ButtonBase* fire = fireButton.Get()) fire->SetInteractable(hired > 0);
}

void EmployeeHireWidget::OnFire() {
    if (!adapter || employeeType.empty()) return;
    adapter->FireEmployee(employeeType);
    // The counts have changed, so the hire button may come back and the fire button may go dead.
    Refresh();
}

void EmployeeHireWidget::OnHire() {
    if (!adapter || employeeType.empty()) return;
    adapter->HireEmployee(employeeType);
    // Filling the last place hides the hire button here; the first hire enables the fire button.
    Refresh();
}

void EmployeesListWidget::Initialize(Platform::DI::DiContainer* injector) {
    EmployeeHireWidget* shape = rowTemplate.Get();
    Platform::Engine::SceneObject* parent = container.Get();
    // The pool is made once; calling again keeps it, until Dispose resets it. The template is
    // switched off because it only serves as the model for the rows and should not show as one.
    if (shape && parent && !pool) {
        shape->gameObject().SetActive(false);
        pool =
            std::make_unique<Frameworks::Pools::InternalPool<EmployeeHireWidget>>(*shape, *parent, POOL_SIZE, injector);
    }
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Returns each live row to the pool after disposing it, and forgets them all. Rows whose object is
// already gone are skipped.
void EmployeesListWidget::DespawnRows() {
    for (const auto& ref : rows)
        if (EmployeeHireWidget* row = ref.Get()) {
            row->Dispose();
            if (pool) pool->Despawn(row);
        }
    rows.clear();
}

void EmployeesListWidget::SetData(const std::vector<std::string>& employeeTypes) {
    // The old rows go back first, so the pool can hand them out again below; this happens even
    // when the new list is empty.
    DespawnRows();
    if (!pool) return;
    for (const std::string& type : employeeTypes) {
        EmployeeHireWidget* row = pool->Spawn();
        // When the pool gives no row, the list ends there and the remaining types have none.
        if (!row) break;
        // In the types' order, named after its type.
        row->gameObject().transform().SetAsLastSibling();
        row->gameObject().SetName(type);
        // Initializing comes before the data, because SetData renames and fills the parts that
        // initializing looks up.
        row->Initialize();
        row->SetData(type);
        rows.emplace_back(row);
    }
}

void EmployeesListWidget::Refresh() {
    for (const auto& ref : rows)
        if (EmployeeHireWidget* row = ref.Get()) row->Refresh();
}

void EmployeesListWidget::Tick(float deltaTime) {
    for (const auto& ref : rows)
        if (EmployeeHireWidget* row = ref.Get()) row->Tick(deltaTime);
}

EmployeeHireWidget* EmployeesListWidget::GetWidget(const std::string& employeeType) const {
    // If a type was listed twice, the first row wins.
    for (const auto& ref : rows)
        if (EmployeeHireWidget* row = ref.Get(); row && row->EmployeeType() == employeeType) return row;
    return nullptr;
}

void EmployeesListWidget::ScrollToWidget(const std::string& employeeType) {
    EmployeeHireWidget* row = GetWidget(employeeType);
    Platform::UI::ScrollRect* scroll = scrollRect.Get();
    // An unknown type gives no row and so no box, and the scroll position stays as it is.
    const auto* box = row ? row->gameObject().GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (scroll && box) UIExtensions::ScrollToCenter(*scroll, *box);
}

void EmployeesListWidget::Dispose() {
    // Rows are returned while the pool still exists; resetting it afterwards lets a later
    // Initialize build a new one.
    DespawnRows();
    if (pool) pool->Dispose();
    pool.reset();
}

} // namespace Tamsel::Brovan::Game::UI
