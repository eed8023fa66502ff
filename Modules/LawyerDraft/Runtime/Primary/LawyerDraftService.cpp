/*
 * Finds a prefix's drafts by probing numbered ids in turn, then picks one by weight. Each pick
 * collects the rows again, so nothing is cached and a change in the provider's rows shows at the
 * next call.
 */
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftService.h"

#include "Modules/LawyerAttributes/Runtime/Primary/GameRandom.h"
#include "Modules/LawyerAttributes/Runtime/Primary/WeightedDraw.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Platform/DI/DiContainer.h"

#include <limits>

namespace Tamsel::Brovan::LawyerDraft {

LawyerDraftService::LawyerDraftService(Platform::DI::DiContainer& container)
    : LawyerDraftService(container.Resolve<ILawyerDraftStaticModelProvider>(),
                         LawyerAttributes::GameRandom(container)) {}

std::vector<std::shared_ptr<DraftStaticModel>> LawyerDraftService::GetDrafts(const std::string& draftPrefix) const {
    std::vector<std::shared_ptr<DraftStaticModel>> drafts;
    // DRAFT is tried as DRAFT_1, DRAFT_2 and so on; the first missing number ends the search, so
    // rows after a gap are not found. The bound keeps index from overflowing.
    for (std::int32_t index = INITIAL_INDEX; index < std::numeric_limits<std::int32_t>::max(); ++index) {
        auto row = rows.GetDraftStaticModel(draftPrefix + SEPARATOR + std::to_string(index));
        if (!row) break;
        drafts.push_back(std::move(row));
    }
    return drafts;
}

std::shared_ptr<DraftStaticModel> LawyerDraftService::GetRandomDraft(const std::string& draftPrefix) {
    const auto drafts = GetDrafts(draftPrefix);
    const auto index = LawyerAttributes::DrawWeightedIndex(drafts, random);
    // No index comes back for an empty list or one where no row weighs.
    return index ? drafts[*index] : nullptr;
}

} // namespace Tamsel::Brovan::LawyerDraft
