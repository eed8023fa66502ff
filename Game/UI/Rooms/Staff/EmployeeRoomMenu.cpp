/*
 * Runs a menu for one zone: a numbered row for each listed zone, a tab offering the next unbuilt
 * zone below it, and a widget for extending the zone itself. SetData must come before the menu is
 * shown; PreShow spawns the rows and refreshes everything, and PostHide takes them away. Refresh
 * decides what is visible, while ticks mostly move countdowns, progress and buy buttons. Zones are
 * held as plain pointers and not owned.
 */
#include "Game/UI/Rooms/Staff/EmployeeRoomMenu.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobModel.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;
using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;

// ---- Extension

void ExtensionWidget::SetData(Brovan::Zones::BrovanZoneController* zone) {
    lawZone = zone;
    if (Platform::UI::Text* label = extensionDescLabel.Get(); label && zone) label->text = Description();
}

// Hides the whole widget when there is no zone or the zone can't level up. During a build it stops
// before the time label, which TickInternal then fills with the remaining time instead of the next
// level's duration.
void ExtensionWidget::Refresh() {
    if (!lawZone || !lawZone->CanLevelUp()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const bool building = ZoneBuilding(*lawZone);
    if (Platform::Engine::SceneObject* content = inProgressContent.Get()) content->SetActive(building);
    if (Platform::Engine::SceneObject* content = availableContent.Get()) content->SetActive(!building);
    if (building) return;
    if (Platform::UI::Text* label = extensionTimeLabel.Get()) label->text = NextLevelBuildTime(*lawZone);
}

void ExtensionWidget::InitializeInternal() {
    if (BuyButton* button = buyButton.Get()) button->Initialize();
}

void ExtensionWidget::DisposeInternal() {
    if (BuyButton* button = buyButton.Get()) button->Dispose();
    lawZone = nullptr;
}

void ExtensionWidget::SubscribeToEventsInternal() {
    // The returned handle is kept because a lambda can't be compared later; it is what identifies
    // this listener for removal.
    if (BuyButton* button = buyButton.Get()) buyListener = button->onClick.AddListener([this] { OnBuyButtonClick(); });
}

void ExtensionWidget::UnSubscribeToEventsInternal() {
    if (BuyButton* button = buyButton.Get()) button->onClick.RemoveListener(buyListener);
    buyListener = 0;
}

// Either the button ticks or the label counts down, depending on whether the zone is building.
// Switching between the two contents is left to Refresh.
void ExtensionWidget::TickInternal(float deltaTime) {
    if (!lawZone) return;
    if (!ZoneBuilding(*lawZone)) {
        if (BuyButton* button = buyButton.Get()) button->Tick(deltaTime);
    } else if (Platform::UI::Text* label = extensionTimeLabel.Get()) {
        label->text = TimeExtensionsUtil::ToShortReadableTime(lawZone->Build().RemainingTime(), 2, TIME_UNIT::SECOND,
                                                              TIME_UNIT::DAY);
    }
}

// ---- Row

template <class T>
T* EmployeeInfoWidgetBase::Part(std::string_view name) const {
    // The child is looked up by name on every call, and the result is null if the child or its
    // component is absent, so callers test it. Asking for a SceneObject returns the child itself,
    // with no component lookup.
    Platform::Engine::SceneObject* child = gameObject().FindChild(name);
    if constexpr (std::is_same_v<T, Platform::Engine::SceneObject>)
        return child;
    else
        return child ? child->GetComponent<T>() : nullptr;
}

std::string EmployeeInfoWidgetBase::TimeLeftText(float duration, float elapsed) {
    // Rounds up so that zero appears only when the time has run out: a duration of 90 with 30.4
    // elapsed leaves 59.6 and gives 60. Elapsed time beyond the duration is clamped to 0 rather
    // than going negative.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, duration - elapsed)));
    return TimeExtensionsUtil::ToShortReadableTime(seconds, 2, TIME_UNIT::SECOND, TIME_UNIT::HOUR);
}

void EmployeeInfoWidgetBase::InitializeInternal() {}

void EmployeeInfoWidgetBase::SetData(Brovan::Zones::BrovanZoneController& shown, int index) {
    zone = &shown;
    if (auto* label = Part<Platform::UI::Text>("numberLabel")) label->text = std::to_string(index);
    // Starts from zero so that progress from a zone shown earlier does not linger; TickInternal
    // sets the real value if an investigation is running.
    if (auto* slider = Part<Platform::UI::Slider>("progressSlider")) slider->SetValue(0.0f);
    SetDataInternal();
}

// Reads the state back from the scene object, which lets TickInternal notice that an investigation
// has ended.
bool EmployeeInfoWidgetBase::InvestigatingShown() const {
    const auto* elements = Part<Platform::Engine::SceneObject>("investigatingElements");
    return elements && elements->activeSelf();
}

void EmployeeInfoWidgetBase::Refresh() {
    // A row whose zone isn't built stays in the list but hides itself, and a later Refresh shows
    // it again once the zone is built.
    if (!zone || !zone->IsBuilt()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (auto* portrait = Part<Platform::UI::Image>("portraitImage")) {
        const Brovan::Employees::EmployeeController* employee = Employee();
        const People::BrovanPeopleModel* model = employee ? employee->brovanModel() : nullptr;
        // With no employee or no model the sprite is cleared, so a former occupant's portrait is
        // not left behind.
        portrait->sprite =
            model ? SpritePrefix() + People::BrovanPeopleUtilities::AtLeastTwoDigits(model->visualId) : std::string();
    }
    const bool investigating = Investigation() != nullptr;
    if (auto* elements = Part<Platform::Engine::SceneObject>("investigatingElements"))
        elements->SetActive(investigating);
    if (auto* elements = Part<Platform::Engine::SceneObject>("unoccupiedElements")) elements->SetActive(!investigating);
}

void EmployeeInfoWidgetBase::TickInternal(float) {
    if (const TimedJobs::TimedJobController* job = Investigation()) {
        if (auto* slider = Part<Platform::UI::Slider>("progressSlider")) slider->SetValue(job->Progress());
        if (auto* label = Part<Platform::UI::Text>("timeLabel"))
            label->text = TimeLeftText(job->Model().duration, job->Model().timeElapsed);
    } else if (InvestigatingShown()) {
        // No job while the investigating elements are still active means that it ended since the
        // last refresh. For a built zone, Refresh hides those elements, so the next tick does not
        // come here again.
        Refresh();
    }
}

// ---- Menu

void EmployeeRoomMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    injector = &c;
}

void EmployeeRoomMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // The rows are created with the stored container, so Inject has to run before this.
    rows.Create(rowTemplate.Get(), container.Get(), injector);
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->Initialize();
    if (BuyButton* button = buildButton.Get()) button->Initialize();
}

void EmployeeRoomMenu::DisposeInternal() {
    rows.Dispose();
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->Dispose();
    if (BuyButton* button = buildButton.Get()) button->Dispose();
    brovanZoneController = unbuiltCubicle = nullptr;
    BrovanMenu::DisposeInternal();
}

void EmployeeRoomMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (BuyButton* button = buildButton.Get())
        buildListener = button->onClick.AddListener([this] {
            // Checked again at the click, since the zone may have changed after the tab was last
            // refreshed. The check also guarantees that the pointer is not null when dereferenced.
            if (CanBuildCubicle()) OnBuildButtonClickInternal(*unbuiltCubicle);
        });
}

void EmployeeRoomMenu::UnSubscribeToEventsInternal() {
    if (BuyButton* button = buildButton.Get()) button->onClick.RemoveListener(buildListener);
    buildListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

void EmployeeRoomMenu::SetData(Brovan::Zones::BrovanZoneController& zoneController) {
    brovanZoneController = &zoneController;
    // Must be reset here: RefreshBuildTab keeps the old candidate when it finds no unbuilt zone,
    // and that one could belong to the previously shown zone.
    unbuiltCubicle = nullptr;
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->SetData(&zoneController);
}

void EmployeeRoomMenu::PreShow() {
    BrovanMenu::PreShow();
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // Captured by reference, so the rows are numbered 1, 2, 3 in the order Spawn visits the zones.
    int index = 1;
    rows.Spawn(GetZonesToSpawn(), [&index](EmployeeInfoWidgetBase& row, Brovan::Zones::BrovanZoneController& zone) {
        row.SetData(zone, index++);
    });
    // Comes after the spawn so that the new rows are included.
    Refresh();
}

void EmployeeRoomMenu::PostHide() {
    BrovanMenu::PostHide();
    rows.Despawn();
}

bool EmployeeRoomMenu::CubicleBuilding() const { return unbuiltCubicle && ZoneBuilding(*unbuiltCubicle); }

// The order matters: a null candidate stops the test before it is dereferenced, and a built one is
// rejected without asking CanBuild.
bool EmployeeRoomMenu::CanBuildCubicle() const {
    return unbuiltCubicle && !unbuiltCubicle->IsBuilt() && unbuiltCubicle->CanBuild();
}

void EmployeeRoomMenu::RefreshBuildTab() {
    if (brovanZoneController) {
        const auto below = ZonesBelowByTemplateId<Brovan::Zones::BrovanZoneController>(*brovanZoneController);
        // Takes the first unbuilt zone in list order: with built, built, unbuilt, unbuilt, the
        // third is offered.
        const auto first = std::find_if(below.begin(), below.end(), [](const auto* zone) { return !zone->IsBuilt(); });
        // With every zone built the last one offered is kept.
        if (first != below.end()) unbuiltCubicle = *first;
    }
    Platform::Engine::SceneObject* tab = buildTab.Get();
    if (!tab) return;
    // A zone under construction keeps the tab visible too, because the countdown is shown there.
    const bool offered = unbuiltCubicle && (CubicleBuilding() || CanBuildCubicle());
    tab->SetActive(offered);
    if (!offered) return;
    tab->transform().SetAsLastSibling();
    const bool building = CubicleBuilding();
    if (Platform::Engine::SceneObject* elements = buildingElements.Get()) elements->SetActive(building);
    if (Platform::Engine::SceneObject* elements = buildElements.Get()) elements->SetActive(!building);
    if (building) return;
    if (Platform::UI::Text* label = timeLeftLabel.Get())
        label->text = TimeExtensionsUtil::ToShortReadableTime(
            static_cast<int>(std::ceil(unbuiltCubicle->Model().GetBuildDuration(1))), 2, TIME_UNIT::SECOND,
            TIME_UNIT::DAY);
    // Reached only when nothing is being built, so the price and the full build time are set
    // together, the time rounded up to whole seconds: 59.2 becomes 60.
    if (BuyButton* button = buildButton.Get()) button->SetPrice(unbuiltCubicle->GetBuildMoneyCost(1));
}

void EmployeeRoomMenu::Refresh() {
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->Refresh();
    RefreshBuildTab();
    for (const auto& ref : rows.Rows())
        if (EmployeeInfoWidgetBase* row = ref.Get()) row->Refresh();
    // Done after RefreshBuildTab, which moves the build tab last; under a shared parent the
    // extension widget therefore ends up behind the tab.
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->gameObject().transform().SetAsLastSibling();
    RefreshInternal();
}

void EmployeeRoomMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    // While the cubicle is building, only its countdown is updated and the build button gets no
    // tick.
    if (CubicleBuilding()) {
        if (Platform::UI::Text* label = timeLeftLabel.Get())
            label->text = TimeExtensionsUtil::ToShortReadableTime(unbuiltCubicle->Build().RemainingTime(), 2,
                                                                  TIME_UNIT::SECOND, TIME_UNIT::DAY);
    } else if (BuyButton* button = buildButton.Get()) {
        button->Tick(deltaTime);
    }
    for (const auto& ref : rows.Rows())
        if (EmployeeInfoWidgetBase* row = ref.Get()) row->Tick(deltaTime);
    if (ExtensionWidget* extension = extensionWidget.Get()) extension->Tick(deltaTime);
}

} // namespace Tamsel::Brovan::Game::UI
