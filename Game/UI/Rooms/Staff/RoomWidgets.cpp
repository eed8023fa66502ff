/*
 * Runs the widgets that describe a room and offer its next level or next cubicle. The description
 * and the extension widget each hold an ExtendButtonWidget and pass themselves to it as listener:
 * a click asks for the build, then reports up to the holder, which refreshes itself and tells its
 * own owner. Zones and listeners are borrowed pointers, set by SetData and cleared on dispose.
 * Apart from the button's tick, what shows is as fresh as the last Refresh.
 */
#include "Game/UI/Rooms/Staff/RoomWidgets.h"

#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Game/UI/Widgets/Zones/ZoneStatLines.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;

namespace {

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

} // namespace

// ---- Extend button

void ExtendButtonWidget::InitializeInternal() {
    if (BuyButton* button = extendButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    }
}

void ExtendButtonWidget::DisposeInternal() {
    if (BuyButton* button = extendButton.Get()) button->Dispose();
    zone = nullptr;
    listener = nullptr;
}

// The returned id is what removes the listener again, and the lambda captures this. Each subscribe
// therefore needs its unsubscribe before the next one and before the widget is destroyed.
void ExtendButtonWidget::SubscribeToEventsInternal() {
    if (BuyButton* button = extendButton.Get()) clickListener = button->onClick.AddListener([this] { OnClick(); });
}

void ExtendButtonWidget::UnSubscribeToEventsInternal() {
    if (BuyButton* button = extendButton.Get()) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void ExtendButtonWidget::SetData(Brovan::Zones::BrovanZoneController& shown, IExtendButtonWidgetEventListener* owner) {
    zone = &shown;
    listener = owner;
    Refresh();
}

void ExtendButtonWidget::Refresh() {
    if (!zone) return;
    // The price is for the level after the current one: at level 2, next is 3 and the cost of
    // level 3 is shown.
    const std::int32_t next = zone->Model().level + 1;
    if (Platform::UI::Text* label = timeLabel.Get()) label->text = NextLevelBuildTime(*zone);
    if (BuyButton* button = extendButton.Get()) button->SetPrice(zone->GetBuildMoneyCost(next));
    RefreshState();
}

void ExtendButtonWidget::RefreshState() {
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    // Money plays no part here: this says whether the room's state and dependencies allow a
    // level-up. A missing zone or adapter counts as no.
    interactable = zone && zones && zones->CanShowLevelUp(*zone) && zones->AreZoneDependenciesMet(*zone);
    if (BuyButton* button = extendButton.Get()) button->SetInteractable(interactable);
    const bool building = zone && ZoneBuilding(*zone);
    // Building outranks the top level, so exactly one panel is chosen. A zone at its top level
    // with a build under way has building true and atMax false, and only extendingPanel shows;
    // with no zone both are false, and extendPanel shows with the button disabled.
    const bool atMax = zone && !building && zone->IsAtMaxLevel();
    SetActive(extendingPanel, building);
    SetActive(maxLevelReachedPanel, atMax);
    SetActive(extendPanel, !building && !atMax);
}

// The button's own tick is skipped while the room cannot be extended, so money alone does not make
// it pressable. interactable is what RefreshState last found, not a fresh check.
void ExtendButtonWidget::TickInternal(float deltaTime) {
    BuyButton* button = extendButton.Get();
    if (!button) return;
    // Pressable exactly while the money pays it.
    if (interactable)
        button->Tick(deltaTime);
    else
        button->SetInteractable(false);
}

void ExtendButtonWidget::OnClick() {
    if (!zone) return;
    if (auto* builds = container ? container->TryResolve<Zones::IBrovanZoneBuildService>() : nullptr)
        builds->LevelUpZone(*zone);
    // Comes last because the listener may call SetData on this same widget, as
    // RoomAvailableExtensionWidget does, which replaces zone. It is called even when no build
    // service resolves, so listeners should read the zone again.
    if (listener) listener->OnExtendButtonClicked();
}

// ---- Room description

void RoomDescriptionWidget::InitializeInternal() {
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->Initialize();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Initialize();
}

void RoomDescriptionWidget::DisposeInternal() {
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->Dispose();
    if (AlertMessageWidget* alert = alertMessageWidget.Get()) alert->Hide();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Dispose();
    zone = nullptr;
    employeesZones.clear();
    listener = nullptr;
}

void RoomDescriptionWidget::SubscribeToEventsInternal() {
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->SubscribeToEvents();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get())
        solveListener = button->onClick.AddListener([this] {
            // zone is read at click time, so SetData can switch rooms without subscribing again.
            auto* resolver =
                container ? container->TryResolve<ResolveService::IRequirementDependencyResolveService>() : nullptr;
            if (resolver && zone) resolver->FocusOnZoneDependency(zone->Model().id);
        });
}

void RoomDescriptionWidget::UnSubscribeToEventsInternal() {
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->UnSubscribeToEvents();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->onClick.RemoveListener(solveListener);
    solveListener = 0;
}

void RoomDescriptionWidget::SetData(Brovan::Zones::BrovanZoneController& shown,
                                    std::vector<Zones::BrovanEmployeeZoneController*> employeesZoneControllers,
                                    IRoomDescriptionWidgetEventListener* owner) {
    zone = &shown;
    employeesZones = std::move(employeesZoneControllers);
    listener = owner;
    // The button gets its zone before Refresh, whose call to extend->Refresh would otherwise do
    // nothing or show the previous room.
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->SetData(shown, this);
    Refresh();
}

void RoomDescriptionWidget::Refresh() {
    if (!zone) return;
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (!zones) return;
    if (Platform::UI::Text* label = zoneTitle.Get()) label->text = zones->GetZoneName(*zone);
    if (Platform::UI::Image* image = zoneIcon.Get()) image->sprite = zones->GetZoneIcon(*zone);
    if (Platform::UI::Text* label = description.Get()) label->text = zones->GetZoneDescription(*zone);
    if (Platform::UI::Text* label = levelLabel.Get()) label->text = zones->GetZoneCurrentLevelLabel(*zone);
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->Refresh();
    ShowStatLines(statLines, zones->GetZoneStats(*zone));
    // The same check disables the extend button in RefreshState, so the alert gives the reason.
    if (AlertMessageWidget* alert = alertMessageWidget.Get()) {
        if (zones->AreZoneDependenciesMet(*zone))
            alert->Hide();
        else
            alert->ShowMessage(zones->GetZoneDependencyTextShort(*zone));
    }
}

void RoomDescriptionWidget::TickInternal(float deltaTime) {
    if (ExtendButtonWidget* extend = extendButtonWidget.Get()) extend->Tick(deltaTime);
}

// The owner is told first, so that the refresh picks up whatever it changes.
void RoomDescriptionWidget::OnExtendButtonClicked() {
    if (listener) listener->OnLevelUpRoom();
    Refresh();
}

// ---- Available extension

std::vector<Brovan::Zones::BrovanZoneController*> RoomAvailableExtensionWidget::UnbuiltCubicles(
    const Brovan::Zones::BrovanZoneController& room) {
    // Cubicles under construction are left out, so one whose build has just begun drops off at the
    // next Refresh. The sort makes the pick independent of FindAll's order. Byte order is not
    // numeric: of two ids alike but for the ending, one ending in 10 comes before one ending in 2.
    std::vector<Brovan::Zones::BrovanZoneController*> cubicles;
    if (!room.HasHierarchy()) return cubicles;
    for (auto* child : room.Hierarchy().FindAll<Brovan::Zones::BrovanZoneController>())
        if (!child->IsBuilt() && child->CanBuild() && !ZoneBuilding(*child)) cubicles.push_back(child);
    // Row ids compared byte by byte: the same order in every language.
    std::stable_sort(cubicles.begin(), cubicles.end(),
                     [](const auto* a, const auto* b) { return a->Model().id < b->Model().id; });
    return cubicles;
}

void RoomAvailableExtensionWidget::InitializeInternal() {
    if (ExtendButtonWidget* extend = extendButton.Get()) extend->Initialize();
}

void RoomAvailableExtensionWidget::DisposeInternal() {
    if (ExtendButtonWidget* extend = extendButton.Get()) extend->Dispose();
    lawZone = unbuiltCubicle = nullptr;
    listener = nullptr;
}

void RoomAvailableExtensionWidget::SubscribeToEventsInternal() {
    if (ExtendButtonWidget* extend = extendButton.Get()) extend->SubscribeToEvents();
}

void RoomAvailableExtensionWidget::UnSubscribeToEventsInternal() {
    if (ExtendButtonWidget* extend = extendButton.Get()) extend->UnSubscribeToEvents();
}

// Unlike the other two widgets' SetData this does not refresh, so the caller has to call Refresh
// for the offer to appear.
void RoomAvailableExtensionWidget::SetData(Brovan::Zones::BrovanZoneController& zone,
                                           IRoomAvailableExtensionWidgetEventListener* owner) {
    lawZone = &zone;
    listener = owner;
}

void RoomAvailableExtensionWidget::Refresh() {
    const auto cubicles = lawZone ? UnbuiltCubicles(*lawZone) : std::vector<Brovan::Zones::BrovanZoneController*>{};
    // The first cubicle in id order is offered, and the whole widget hides when there is none. The
    // number in the text counts the offered one too: three candidates give 3.
    unbuiltCubicle = cubicles.empty() ? nullptr : cubicles.front();
    gameObject().SetActive(unbuiltCubicle != nullptr);
    if (!unbuiltCubicle) return;
    if (Platform::UI::Text* label = extensionDescLabel.Get())
        label->text = Platform::FillPlaceholders(Platform::Localization::Localization::GetText(DESCRIPTION_KEY, "UI"),
                                                 {std::to_string(cubicles.size())});
    if (ExtendButtonWidget* extend = extendButton.Get()) extend->SetData(*unbuiltCubicle, this);
}

void RoomAvailableExtensionWidget::TickInternal(float deltaTime) {
    // With no cubicle offered the button still holds the last one's data, so it is not ticked.
    if (ExtendButtonWidget* extend = extendButton.Get(); extend && unbuiltCubicle) extend->Tick(deltaTime);
}

void RoomAvailableExtensionWidget::OnExtendButtonClicked() {
    // The next cubicle, if any, is offered at once.
    Refresh();
    // Told after the refresh, the opposite of RoomDescriptionWidget, so the listener finds the
    // next cubicle already chosen.
    if (listener) listener->OnStartExtension();
}

} // namespace Tamsel::Brovan::Game::UI
