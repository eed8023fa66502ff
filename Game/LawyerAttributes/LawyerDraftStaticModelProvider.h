/*
 * Adapts the game data model to the draft row lookup that the lawyer attribute generator uses for
 * a rare draft.
 */
#pragma once

#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::LawyerAttributes {

// The draft rows of the game data; none without game data.
class LawyerDraftStaticModelProvider : public LawyerDraft::ILawyerDraftStaticModelProvider {
public:
    explicit LawyerDraftStaticModelProvider(const BrovanGameStaticModel* staticModel) : staticModel(staticModel) {}
    explicit LawyerDraftStaticModelProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<LawyerDraft::DraftStaticModel> GetDraftStaticModel(const std::string& draftId) const override;

private:
    // Not owned, so it must outlive the provider. It may be null, and GetDraftStaticModel checks
    // for that on each call.
    const BrovanGameStaticModel* staticModel;
};

} // namespace Tamsel::Brovan::Game::LawyerAttributes
