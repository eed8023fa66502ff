/*
 * Builds procedures either by drawing their documents or from a saved record. Both ways look the
 * row up by id and hand it to a new model that the caller owns. A fresh draw then passes through
 * the bonuses, which can waive it whole or lower each amount, while a restored one bypasses both
 * the random source and the bonuses. An id without a row is logged and still yields a model, with
 * a null row.
 */
#include "Modules/Procedures/Runtime/Primary/ProcedureGeneratorService.h"

#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureGeneratorBonusService.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureLevelService.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureStaticModelService.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <algorithm>

namespace Tamsel::Brovan::Procedures {

using Platform::Engine::Log;

ProcedureGeneratorService::ProcedureGeneratorService(Platform::DI::DiContainer& container)
    : ProcedureGeneratorService(Collaborators{
          container.Resolve<IProcedureStaticModelService>(), container.Resolve<IProcedureGeneratorBonusService>(),
          container.TryResolve<IProcedureLevelService>(), container.Resolve<Platform::Engine::Random>()}) {}

std::shared_ptr<const ProcedureStaticModel> ProcedureGeneratorService::FindRow(const std::string& id) const {
    auto row = c.rows.Find([&id](const ProcedureStaticModel& candidate) { return candidate.id == id; });
    if (!row) Log::Error("#Procedures# no procedure row " + id);
    return row;
}

std::unique_ptr<ProcedureModel> ProcedureGeneratorService::Generate(const std::string& procedureId,
                                                                    const std::string& zoneId,
                                                                    const std::string& procedureType) {
    // The row is looked up and drawn from before it is moved into the model; as arguments of one
    // call, the move could come first and leave the draw a null row.
    auto row = FindRow(procedureId);
    auto requisites = GetRequisites(row.get(), zoneId, procedureType);
    return std::make_unique<ProcedureModel>(std::move(row), std::move(requisites));
}

std::unique_ptr<ProcedureModel> ProcedureGeneratorService::GenerateFromPersistent(
    const ProcedurePersistentModel& record) {
    // The saved documents are kept even when the id no longer names a row.
    return std::make_unique<ProcedureModel>(FindRow(record.staticModelId), record.requisites);
}

std::map<std::string, std::int32_t> ProcedureGeneratorService::GetRequisites(const ProcedureStaticModel* row,
                                                                             const std::string& zoneId,
                                                                             const std::string& procedureType) {
    std::map<std::string, std::int32_t> requisites;
    // Leaves before any draw, so a waived or unknown procedure does not advance the random
    // sequence.
    if (!row || c.bonuses.CheckNoRequisitesProcedure(zoneId, procedureType)) return requisites;
    // The three lists are parallel, and stopping at the shortest keeps every index valid: 3 ids, 2
    // minimums and 3 maximums give 2 documents.
    const std::size_t n = std::min({row->elementIds.size(), row->minAmounts.size(), row->maxAmounts.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& document = row->elementIds[i];
        // A maximum below the minimum draws the minimum (so do equal bounds).
        const std::int32_t amount = c.random.Range(row->minAmounts[i], row->maxAmounts[i]);
        const std::int32_t less = c.bonuses.GetLessDocumentAmount(document, zoneId, procedureType);
        // Saturates so that an extreme bonus cannot overflow. A draw of 3 lowered by 1 leaves 2; 2
        // lowered by 2 leaves 0 and is not listed.
        const std::int32_t left = Platform::SaturatingSubtract(amount, less);
        // For an id listed twice, the later positive amount replaces the earlier one.
        if (left > 0) requisites[document] = left;
    }
    return requisites;
}

} // namespace Tamsel::Brovan::Procedures
