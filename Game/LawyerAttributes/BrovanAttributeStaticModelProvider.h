/*
 * Adapts the game data model to the lookup interface of the attributes module. Both constructors
 * end in the same bare pointer, one given directly and the other looked up in the container.
 */
#pragma once

#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The attribute rows of the game data (none without game data).
class BrovanAttributeStaticModelProvider : public Brovan::LawyerAttributes::IAttributeStaticModelProvider {
public:
    explicit BrovanAttributeStaticModelProvider(const BrovanGameStaticModel* staticModel) : staticModel(staticModel) {}
    explicit BrovanAttributeStaticModelProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<Brovan::LawyerAttributes::AttributeStaticModel> GetAttributeStaticModel(
        const std::string& attributeId) const override;
    const Rows& GetAllAttributes() const override;

private:
    // Not owned, so it must outlive the provider; may be null, which both getters check.
    const BrovanGameStaticModel* staticModel;
};

} // namespace Tamsel::Brovan::Game::Lawyers
