#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/DraftStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::LawyerDraft {

// The draft rows of the game data.
class ILawyerDraftStaticModelProvider {
public:
    virtual ~ILawyerDraftStaticModelProvider() = default;
    // Null when there is no row of that id.
    virtual std::shared_ptr<DraftStaticModel> GetDraftStaticModel(const std::string& draftId) const = 0;
};

} // namespace Tamsel::Brovan::LawyerDraft
