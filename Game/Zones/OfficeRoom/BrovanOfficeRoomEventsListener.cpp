/*
 * Passes an office's started and finished procedures on to whichever collaborators the container
 * had. Both events first settle the procedure's type through ProcedureTypeOf, which asks the
 * season feature about the office as it is at that moment. The calls must therefore come while the
 * client is still associated, or a seasonal procedure would be reported under the office's
 * ordinary type.
 */
#include "Game/Zones/OfficeRoom/BrovanOfficeRoomEventsListener.h"

#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

// Looks everything up once, here: a collaborator bound after this object is made stays null and is
// skipped.
BrovanOfficeRoomEventsListener::BrovanOfficeRoomEventsListener(Platform::DI::DiContainer& container)
    : BrovanOfficeRoomEventsListener(Collaborators{container.TryResolve<Statistics::BrovanStatisticsService>(),
                                                   container.TryResolve<Brovan::Events::IGameplayEventsListener>(),
                                                   container.TryResolve<Brovan::Season::ISeasonProceduresFeature>(),
                                                   container.TryResolve<Brovan::Skills::ISkillService>()}) {}

std::string BrovanOfficeRoomEventsListener::ProcedureTypeOf(const OfficeRoomController& office) const {
    return c.season ? c.season->CheckProcedureTypeOverride(office.ProcedureType(), office) : office.ProcedureType();
}

void BrovanOfficeRoomEventsListener::OnOfficeProcedureStarted(const OfficeRoomController& office) {
    if (c.gameplay) c.gameplay->OnOfficeProcedureStarted(ProcedureTypeOf(office));
}

void BrovanOfficeRoomEventsListener::OnOfficeProcedureFinished(const OfficeRoomController& office) {
    // Worked out once and used for all four, so statistics, events, season and skill agree on the
    // type.
    const std::string type = ProcedureTypeOf(office);
    if (c.statistics) c.statistics->OnProcedureFinished(type);
    if (c.gameplay) c.gameplay->OnOfficeProcedureFinished(type);
    if (c.season) c.season->OnOfficeProcedureFinished(type);
    // The reward skill counts a use once its raised reward has been paid.
    if (Brovan::Skills::IActiveSkill* skill = c.skills
                                                  ? c.skills->SearchActiveSkillWithProcedureAffected(
                                                        Brovan::Skills::eSkillType::PROCEDURE_REWARD_MULTIPLIER, type)
                                                  : nullptr)
        skill->EffectApplied();
}

} // namespace Tamsel::Brovan::Game::Zones
