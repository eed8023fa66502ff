/*
 * Answers two questions for procedure generation: whether a procedure needs no documents at all,
 * and by how many a given document is reduced. The first goes through the shared skill-or-chance
 * rule, so it may mark a skill as applied or use a random draw. The second only reads the season
 * and the bonuses.
 */
#include "Game/Procedures/ProcedureGeneratorBonusService.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Procedures/ProcedureChance.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Game::Procedures {

using Skills::eSkillType;

ProcedureGeneratorBonusService::ProcedureGeneratorBonusService(Platform::DI::DiContainer& container)
    : ProcedureGeneratorBonusService(Collaborators{
          container.Resolve<Bonuses::BrovanBonusesService>(), container.Resolve<Skills::ISkillService>(),
          container.Resolve<Season::ISeasonProceduresFeature>(), container.Resolve<Platform::Engine::Random>()}) {}

bool ProcedureGeneratorBonusService::CheckNoRequisitesProcedure(const std::string& zoneId,
                                                                const std::string& procedureType) {
    return SkillOrChance(c.skills, eSkillType::PROCEDURES_WITHOUT_REQUISITES, procedureType,
                         c.bonuses.GetNoDocumentsChance(zoneId), c.random);
}

std::int32_t ProcedureGeneratorBonusService::GetLessDocumentAmount(const std::string& documentId,
                                                                   const std::string& zoneId,
                                                                   const std::string& procedureType) {
    // Seasonal is judged by the type alone, since no office is passed in. The feature must also be
    // active: outside the season, the season's own type counts as an ordinary one.
    const bool seasonal = c.season.IsFeatureActive() && c.season.SeasonProcedureType() == procedureType;
    return c.bonuses.GetLessDocumentAmount(documentId, zoneId, procedureType, !seasonal);
}

} // namespace Tamsel::Brovan::Game::Procedures
