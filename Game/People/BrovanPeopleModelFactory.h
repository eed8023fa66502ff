/*
 * Declares the factory that turns a person id and a template id into a model, using the rows
 * service to find the row and the class table to pick the model's class.
 */
#pragma once

#include "packages/people/Runtime/Secondary/IPeopleModelFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::People {
class IPeopleStaticModelsService;
}

namespace Tamsel::Brovan::Game::People {

class BrovanPeopleClasses;

// Makes a person's model of the class its row's `controllerType` names.
class BrovanPeopleModelFactory : public Tamsel::People::IPeopleModelFactory {
public:
    // Takes the collaborators directly; the container constructor delegates to this one after
    // resolving them.
    BrovanPeopleModelFactory(Platform::DI::DiContainer& container,
                             const Tamsel::People::IPeopleStaticModelsService& staticModels,
                             const BrovanPeopleClasses& classes)
        : container(container), staticModels(staticModels), classes(classes) {}
    explicit BrovanPeopleModelFactory(Platform::DI::DiContainer& container);

    // Null, with an error logged, when the template id has no game row.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override;

private:
    // These three are references, not owned, so their targets must outlive the factory.
    Platform::DI::DiContainer& container;
    const Tamsel::People::IPeopleStaticModelsService& staticModels;
    const BrovanPeopleClasses& classes;
};

} // namespace Tamsel::Brovan::Game::People
