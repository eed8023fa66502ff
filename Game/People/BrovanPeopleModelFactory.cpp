/*
 * Creates a person's model from a template id: the id finds the row, the row's controllerType
 * finds the class entry, and the entry builds the model from the container, the person's id and
 * the row.
 */
#include "Game/People/BrovanPeopleModelFactory.h"

#include "Game/People/BrovanPeopleClasses.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

BrovanPeopleModelFactory::BrovanPeopleModelFactory(Platform::DI::DiContainer& container)
    : BrovanPeopleModelFactory(container, container.Resolve<Tamsel::People::IPeopleStaticModelsService>(),
                               container.Resolve<BrovanPeopleClasses>()) {}

std::unique_ptr<Tamsel::People::PeopleModel> BrovanPeopleModelFactory::CreateModel(std::int32_t id,
                                                                                   std::string_view templateId) {
    // The cast gives null both for an unknown template id and for a row that is not a game row, so
    // both end in the error below.
    const auto* row =
        dynamic_cast<const Brovan::People::BrovanPeopleStaticModel*>(staticModels.FindPeopleStaticModel(templateId));
    if (!row) {
        Platform::Engine::Log::Error("Failed to create people model " + std::to_string(id) + ". No static model " +
                                     std::string(templateId) + " found.");
        return nullptr;
    }
    // The row is handed on by reference, still owned by the game data.
    return classes.Find(row->controllerType).createModel(container, id, *row);
}

} // namespace Tamsel::Brovan::Game::People
