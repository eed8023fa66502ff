/*
 * Each public call looks up its subject, picks one target from the zone's requirements or the
 * investigation's parents, and hands a coroutine to the world's scheduler with this object as
 * owner. The coroutine takes the three input locks, waits for the camera, for menus to hide or for
 * show animations, and releases the locks as its last step. When the subject or target is not
 * found, the call returns before a coroutine exists, so the locks are not touched. The destructor
 * stops what still runs, since the coroutines reach their collaborators through this object.
 */
#include "Game/ResolveService/RequirementDependencyResolveService.h"

#include "Game/Camera/IBrovanCameraService.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IInvestigationPopupController.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneDependenciesService.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitUntil.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Tamsel::Brovan::Game::ResolveService {

namespace {

// The zoom point when the view has one, else the view's own position; none without a view.
std::optional<glm::vec3> FocusPoint(const Tamsel::Zones::ZoneController& zone) {
    // A dynamic_cast of null gives null, so a missing view and a view of another type end alike:
    // the zone is opened without a camera move.
    const auto* view = dynamic_cast<const Tamsel::Zones::ZoneView*>(zone.BaseView());
    if (!view) return std::nullopt;
    if (const Tamsel::Zones::ZoneZoomPoint* zoomPoint = view->zoomPoint.Get()) return zoomPoint->position();
    return view->transform().position();
}

} // namespace

// The first eight must be bound. The last three are only tried, so a scene without the
// investigation menus can still focus on zones.
RequirementDependencyResolveService::RequirementDependencyResolveService(Platform::DI::DiContainer& container)
    : RequirementDependencyResolveService(Collaborators{
          container.Resolve<Platform::Engine::World>(),
          container.Resolve<Tamsel::Zones::IZonesSystem>(),
          container.Resolve<Brovan::Zones::IZoneDependenciesService>(),
          container.Resolve<Brovan::Investigation::IInvestigationSystem>(),
          container.Resolve<Tamsel::Zones::IZonesEventsListenerProxy>(),
          container.Resolve<Camera::IBrovanCameraService>(),
          container.Resolve<Tamsel::Select::ISelectService>(),
          container.Resolve<Tutorial::IBrovanTutorialsHelper>(),
          container.TryResolve<UI::IInvestigationsMenuController>(),
          container.TryResolve<UI::IInvestigationPopupController>(),
          container.TryResolve<UI::IBrovanMenuStack>(),
      }) {}

RequirementDependencyResolveService::~RequirementDependencyResolveService() {
    Platform::Routines::RoutineScheduler::Of(c.world).StopAllOf(this);
}

void RequirementDependencyResolveService::FocusOnZoneDependency(const std::string& zoneId) {
    const auto* zone = dynamic_cast<const Brovan::Zones::BrovanZoneController*>(c.zones.Find(zoneId));
    const Brovan::Zones::BrovanZoneModel* model = zone ? zone->brovanModel() : nullptr;
    if (!model) return;
    // Requirements are looked up by the level to be reached: a zone at level 0 asks for those of
    // level 1.
    const std::int32_t next = model->level + 1;
    if (!c.dependencies.AreZoneDependenciesMet(*zone)) {
        FocusOnZone(model->GetZoneRequired(next));
    } else if (!c.dependencies.AreInvestigationDependenciesMet(*zone)) {
        // False leaves open menus where they are. The required investigation itself is the target,
        // even when its own parents are still locked.
        FocusOnInvestigation(model->GetInvestigationRequired(next), false);
    } else if (!zone->IsBuilt() && !c.dependencies.IsVaultCapacityEnough(*zone)) {
        FocusOnZone(VAULT_ZONE_ID);
    }
}

void RequirementDependencyResolveService::FocusOnInvestigationDependency(const std::string& investigationId) {
    const Brovan::Investigation::InvestigationController* investigation = c.investigations.Find(investigationId);
    if (!investigation) return;
    // The registry links only the parent ids that name an investigation, in the row's order.
    for (Brovan::Investigation::InvestigationController* parent : investigation->Parents()) {
        // With A unlocked and B not, the loop passes A and opens B; with every parent unlocked it
        // ends without a focus.
        if (!parent->Model().IsUnlocked) {
            FocusOnInvestigation(parent->Id(), true);
            return;
        }
    }
}

void RequirementDependencyResolveService::FocusOnZone(const std::string& zoneId) {
    if (zoneId.empty()) return;
    if (Tamsel::Zones::ZoneController* zone = c.zones.Find(zoneId)) Start(FocusOnZoneRoutine(zoneId, zone));
}

void RequirementDependencyResolveService::FocusOnInvestigation(const std::string& investigationId,
                                                               bool closeMenusAbove) {
    // Checked before Start, because the coroutine uses both menus without a null check and takes
    // the locks first. The stack may be null: then no menu is closed.
    if (investigationId.empty() || !c.investigationsMenu || !c.investigationPopup) return;
    if (Brovan::Investigation::InvestigationController* target = c.investigations.Find(investigationId))
        Start(FocusOnInvestigationRoutine(target, closeMenusAbove));
}

// The owner is the key the destructor stops by. The routine runs up to its first wait within this
// call, so the locks are already held when the public method returns.
void RequirementDependencyResolveService::Start(Platform::Routines::Routine routine) {
    Platform::Routines::RoutineScheduler::Of(c.world).StartOn(Platform::Routines::RoutineOwner(this),
                                                              std::move(routine));
}

// Paired with EndOfFocus: each focus routine calls both once with its waits in between, so an
// early return added there must still reach EndOfFocus.
void RequirementDependencyResolveService::StartOfFocus() {
    c.camera.Lock();
    c.select.Lock(SELECT_LOCK);
    c.tutorials.Disable();
}

void RequirementDependencyResolveService::EndOfFocus() {
    c.camera.Unlock();
    c.select.Unlock();
    c.tutorials.Enable();
}

// The id is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle after the first wait.
Platform::Routines::Routine RequirementDependencyResolveService::FocusOnZoneRoutine(
    std::string zoneId, const Tamsel::Zones::ZoneController* zone) {
    StartOfFocus();
    // The point is copied while the zone is known to exist; after the wait the old pointer is only
    // compared, not followed.
    if (const std::optional<glm::vec3> point = FocusPoint(*zone)) {
        // Waited for however it ends, so that a camera fault cannot leave input locked.
        Platform::Async::Task<bool> centred = c.camera.CenterOn(*point, CAMERA_CENTER_SECONDS);
        Platform::Routines::WaitUntil arrived([&centred] { return centred.IsCompleted(); });
        co_await arrived;
    }
    // The zone may have gone while the camera moved: only the one registered now under its id is touched.
    if (Tamsel::Zones::ZoneController* now = c.zones.Find(zoneId); now && now == zone) c.zoneEvents.OnZoneClicked(*now);
    EndOfFocus();
}

Platform::Routines::Routine RequirementDependencyResolveService::FocusOnInvestigationRoutine(
    Brovan::Investigation::InvestigationController* target, bool closeMenusAbove) {
    StartOfFocus();
    // Closing comes before the card is filled, because the parent's card is shown by the same
    // popup that may be among the menus closing.
    if (closeMenusAbove) co_await CloseMenusUntilInvestigationsMenu();
    c.investigationsMenu->SelectInstantly(target->Model().StaticModel().type);
    if (!c.investigationsMenu->IsVisible()) co_await ShowAndWait(c.investigationsMenu);
    c.investigationPopup->SetData(*target);
    co_await ShowAndWait(c.investigationPopup);
    EndOfFocus();
}

Platform::Routines::Routine RequirementDependencyResolveService::CloseMenusUntilInvestigationsMenu() {
    const UI::IBrovanMenu* investigations = c.investigationsMenu->StackedMenu();
    if (!c.menus || !investigations) co_return;
    for (;;) {
        const std::vector<UI::IBrovanMenu*> open = c.menus->OpenMenus();
        // The front of the list is the top menu. With a shop over a card over the investigations
        // menu, two hides bring that menu to the front and the loop ends.
        if (std::find(open.begin(), open.end(), investigations) == open.end() || open.front() == investigations)
            co_return;
        Platform::Async::Task<> hidden = c.menus->HideTopMostMenuAsync();
        Platform::Routines::WaitUntil done([&hidden] { return hidden.IsCompleted(); });
        co_await done;
        // A hide the stack refused leaves the same menu on top: stop rather than ask again.
        const std::vector<UI::IBrovanMenu*> after = c.menus->OpenMenus();
        if (!after.empty() && after.front() == open.front()) co_return;
    }
}

Platform::Routines::Routine RequirementDependencyResolveService::ShowAndWait(UI::IInvestigationMenuController* menu) {
    // Show comes first, so that the loop polls the animation it starts. A menu that has none
    // passes the first check without waiting.
    menu->Show();
    while (menu->IsShowAnimationRunning()) co_await Platform::Routines::WaitForSeconds(POLL_SECONDS);
}

} // namespace Tamsel::Brovan::Game::ResolveService
