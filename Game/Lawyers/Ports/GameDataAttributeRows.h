#pragma once

#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The attribute rows of the game data (none without game data), until the attributes' own game side binds its
// provider.
class GameDataAttributeRows : public Brovan::LawyerAttributes::IAttributeStaticModelProvider {
public:
    explicit GameDataAttributeRows(const BrovanGameStaticModel* staticModel) : staticModel(staticModel) {}
    explicit GameDataAttributeRows(Platform::DI::DiContainer& container);

    std::shared_ptr<Brovan::LawyerAttributes::AttributeStaticModel> GetAttributeStaticModel(
        const std::string& attributeId) const override;
    const Rows& GetAllAttributes() const override;

private:
    const BrovanGameStaticModel* staticModel;
};

} // namespace Tamsel::Brovan::Game::Lawyers
