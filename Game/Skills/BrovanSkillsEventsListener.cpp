/*
 * Passes a skill's start, end and end of cooldown on to the parts of the game they affect. The
 * staff is updated before the menus refresh, so the menus are redrawn after the change. Menus and
 * staff are required, while the gameplay listener and analytics are optional.
 */
#include "Game/Skills/BrovanSkillsEventsListener.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/UseSkillEvent.h"
#include "Game/Skills/Ports/ISkillStaff.h"
#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

using Brovan::Skills::eSkillType;

namespace {

// An unparsed type gives an empty optional, which equals no eSkillType, so callers can compare the
// result directly.
std::optional<eSkillType> TypeOf(const Brovan::Skills::SkillController& skill) {
    return Brovan::Skills::ParseSkillType(skill.Model().staticModel->type);
}

} // namespace

BrovanSkillsEventsListener::BrovanSkillsEventsListener(Platform::DI::DiContainer& container)
    : BrovanSkillsEventsListener(container.Resolve<ISkillsMenus>(), container.Resolve<ISkillStaff>(),
                                 container.TryResolve<Events::IGameplayEventsListener>(),
                                 container.TryResolve<Analytics::IAnalyticsProvider>()) {}

void BrovanSkillsEventsListener::OnActivated(Brovan::Skills::SkillController& skill) {
    const auto type = TypeOf(skill);
    if (type == eSkillType::RARE_DRAFT) staff.GenerateDraftCandidates();
    // No speed is passed along: the staff computes it anew, here and again in OnDeactivated.
    if (type == eSkillType::FASTER_DELIVERY_WORKERS) staff.UpdateDeliveryWorkersSpeed();
    RefreshMenus();
    // Both pointers come from TryResolve and may be null, so each is checked separately.
    if (gameplay) gameplay->OnSkillActivated();
    if (analytics) analytics->SendEvent(Analytics::UseSkillEvent(skill.Model().staticModel->id));
}

void BrovanSkillsEventsListener::OnDeactivated(Brovan::Skills::SkillController& skill) {
    // The end of a RARE_DRAFT skill asks nothing of the staff; a draft is made only on activation
    // or through RefreshDraft.
    if (TypeOf(skill) == eSkillType::FASTER_DELIVERY_WORKERS) staff.UpdateDeliveryWorkersSpeed();
    RefreshMenus();
}

void BrovanSkillsEventsListener::OnFinishedCooldown(Brovan::Skills::SkillController&) {
    // The room and zone menus are left alone, unlike at a skill's start or end.
    menus.RefreshActivateSkillsMenu();
}

void BrovanSkillsEventsListener::RefreshDraft() { staff.GenerateDraftCandidates(); }

void BrovanSkillsEventsListener::RefreshMenus() {
    menus.RefreshActivateSkillsMenu();
    menus.RefreshOfficeRoomMenu();
    menus.RefreshDeliveryRoomMenu();
    menus.RefreshDeliveryZoneMenu();
}

} // namespace Tamsel::Brovan::Game::Skills
