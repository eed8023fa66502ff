/*
 * Makes the model of a new builder team, whose slot type is read from the data provider at each
 * creation.
 */
#include "Game/Builders/BrovanBuildersFactory.h"

#include "Modules/Builders/Runtime/Primary/BuilderModel.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersDataProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

// Resolve, not TryResolve: the provider is kept as a reference, so one has to be bound.
BrovanBuildersFactory::BrovanBuildersFactory(Platform::DI::DiContainer& container)
    : BrovanBuildersFactory(container.Resolve<Brovan::Builders::IBuildersDataProvider>()) {}

// The caller owns the model; fields other than slotType keep their defaults.
std::unique_ptr<Brovan::Builders::BuilderModel> BrovanBuildersFactory::Create(int, const std::string&) {
    auto model = std::make_unique<Brovan::Builders::BuilderModel>();
    model->slotType = data.GetBuilderSlotType();
    return model;
}

} // namespace Tamsel::Brovan::Game::Builders
