/*
 * Declares the draft service, which stores no rows: it works through references to a row provider
 * and a random source, and both must outlive it. They are passed in directly or resolved from a
 * container.
 */
#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/ILawyerDraftService.h"

#include <cstdint>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::LawyerDraft {

class ILawyerDraftStaticModelProvider;

class LawyerDraftService : public ILawyerDraftService {
public:
    // A prefix whose rows start at 2 counts as having none.
    static constexpr std::int32_t INITIAL_INDEX = 1;
    static constexpr const char* SEPARATOR = "_";

    LawyerDraftService(const ILawyerDraftStaticModelProvider& rows, Platform::Engine::Random& random)
        : rows(rows), random(random) {}
    explicit LawyerDraftService(Platform::DI::DiContainer& container);

    std::vector<std::shared_ptr<DraftStaticModel>> GetDrafts(const std::string& draftPrefix) const override;
    std::shared_ptr<DraftStaticModel> GetRandomDraft(const std::string& draftPrefix) override;

private:
    const ILawyerDraftStaticModelProvider& rows;
    Platform::Engine::Random& random;
};

} // namespace Tamsel::Brovan::LawyerDraft
