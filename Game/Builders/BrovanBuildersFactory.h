#pragma once

#include "Modules/Builders/Runtime/Secondary/IBuildersFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Builders {
class IBuildersDataProvider;
}

namespace Tamsel::Brovan::Game::Builders {

// A team's model on the data provider's builder slots; every team is alike whatever its id and variant.
class BrovanBuildersFactory : public Brovan::Builders::IBuildersFactory {
public:
    explicit BrovanBuildersFactory(const Brovan::Builders::IBuildersDataProvider& data) : data(data) {}
    explicit BrovanBuildersFactory(Platform::DI::DiContainer& container);

    std::unique_ptr<Brovan::Builders::BuilderModel> Create(int id, const std::string& variant) override;

private:
    const Brovan::Builders::IBuildersDataProvider& data;
};

} // namespace Tamsel::Brovan::Game::Builders
