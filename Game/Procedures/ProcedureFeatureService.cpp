/*
 * Works out the duration, the reward and the missing documents of an office's current procedure.
 * Each figure starts by settling whether the procedure is seasonal, which picks the type, the base
 * value and whether the bonus service is asked for its full multiplier. The bonuses and skills are
 * then looked up by that type. Nothing is cached, so every call reads the office and the
 * collaborators afresh. Asking for a duration with the instant chance can use a skill or a random
 * draw; the other queries do neither.
 */
#include "Game/Procedures/ProcedureFeatureService.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Procedures/ProcedureChance.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Game::Procedures {

using Skills::eSkillType;

namespace {

// The seasonal procedure's row; a procedure whose id named no row counts as an empty one.
const Brovan::Procedures::ProcedureStaticModel& SeasonalRow(const Brovan::Zones::IOfficeRoom& office) {
    static const Brovan::Procedures::ProcedureStaticModel empty;
    // The procedure is dereferenced unchecked, so call this only after HasSeasonalProcedure has
    // returned true.
    const Brovan::Procedures::ProcedureStaticModel* row = office.CurrentProcedure()->StaticModel();
    return row ? *row : empty;
}

} // namespace

// The collaborators are kept as references, so what the container resolves must outlive this
// service.
ProcedureFeatureService::ProcedureFeatureService(Platform::DI::DiContainer& container)
    : ProcedureFeatureService(Collaborators{
          container.Resolve<Bonuses::BrovanBonusesService>(), container.Resolve<Skills::ISkillService>(),
          container.Resolve<Season::ISeasonProceduresFeature>(), container.Resolve<Platform::Engine::Random>()}) {}

bool ProcedureFeatureService::HasSeasonalProcedure(const Brovan::Zones::IOfficeRoom& office) const {
    // The season is asked only when there is a procedure; SeasonalRow relies on that.
    return office.CurrentProcedure() && c.season.HasClientFromSeason(office);
}

std::string ProcedureFeatureService::GetProcedureType(const Brovan::Zones::IOfficeRoom& office) const {
    return HasSeasonalProcedure(office) ? c.season.SeasonProcedureType() : office.ProcedureType();
}

float ProcedureFeatureService::GetProcedureDuration(const Brovan::Zones::IOfficeRoom& office,
                                                    bool includeInstantJobChance) {
    const std::string type = GetProcedureType(office);
    // Each call with the flag set tries again and may mark a skill as applied, so ask once per
    // procedure started, not for display.
    if (includeInstantJobChance && CheckInstantProcedure(office, type)) return 0.0f;
    const bool seasonal = HasSeasonalProcedure(office);
    const Zones::BrovanZoneModel& model = office.OfficeModel();
    const float base = seasonal ? SeasonalRow(office).duration : model.GetJobDuration(model.level);
    // The multiplier scales the time, so a smaller one is faster: 10 seconds at 0.5 take 5. The
    // last argument is false for a seasonal procedure.
    return base * c.bonuses.GetTotalProcedureSpeedMultiplier(type, model.id, !seasonal);
}

bool ProcedureFeatureService::CheckInstantProcedure(const Brovan::Zones::IOfficeRoom& office,
                                                    const std::string& procedureType) {
    return SkillOrChance(c.skills, eSkillType::IMMEDIATE_PROCEDURE, procedureType,
                         c.bonuses.GetInstantJobChance(procedureType, office.OfficeModel().id), c.random);
}

float ProcedureFeatureService::GetProcedureReward(const Brovan::Zones::IOfficeRoom& office) const {
    const std::string type = GetProcedureType(office);
    const bool seasonal = HasSeasonalProcedure(office);
    const Zones::BrovanZoneModel& model = office.OfficeModel();
    const float base = seasonal ? SeasonalRow(office).reward : model.GetProcedureRewardAmount(model.level);
    // The absolute bonus is added after the multiplier, so the multiplier does not scale it, but
    // the skill below does: (100 * 1.5 + 7) * 2 = 314.
    float reward = base * c.bonuses.GetTotalProcedureProfitMultiplier(type, model.id, !seasonal) +
                   c.bonuses.GetTotalProcedureProfitAbsolute(type, model.id);
    // Reading the reward does not tell the skill it was applied, so it can be repeated freely.
    if (const Skills::IActiveSkill* skill =
            c.skills.SearchActiveSkillWithProcedureAffected(eSkillType::PROCEDURE_REWARD_MULTIPLIER, type))
        reward *= skill->Value();
    return reward;
}

std::map<std::string, std::int32_t> ProcedureFeatureService::GetNeededDocuments(
    const Brovan::Zones::IOfficeRoom& office) const {
    std::map<std::string, std::int32_t> needed;
    const Brovan::Procedures::ProcedureModel* procedure = office.CurrentProcedure();
    if (!procedure) return needed;
    const auto& stored = office.StoredDocuments();
    for (const auto& [document, required] : procedure->GetRequisites()) {
        auto it = stored.find(document);
        // With 3 required and 1 stored, 2 are missing; with 2 required and 5 stored the result is
        // -3, and the test below drops it.
        const std::int32_t missing = it == stored.end() ? required : required - it->second;
        if (missing > 0) needed[document] = missing;
    }
    return needed;
}

bool ProcedureFeatureService::HasAllRequiredDocuments(const Brovan::Zones::IOfficeRoom& office) const {
    // An office without a procedure needs nothing, so this is true for it as well.
    return GetNeededDocuments(office).empty();
}

} // namespace Tamsel::Brovan::Game::Procedures
