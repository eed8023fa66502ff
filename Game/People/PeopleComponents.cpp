/*
 * Makes the people's components known to the registry under fixed names.
 */
#include "Game/People/PeopleComponents.h"

#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/PeopleMoneyFx.h"
#include "Game/People/ShadowActivator.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::People {

void RegisterPeopleComponents(Platform::SceneData::ComponentRegistry& registry) {
    // These strings are a contract with scene data and templates: renaming a class must leave its
    // string alone, or the data has to change with it.
    registry.Register<BrovanPeopleView>("BrovanPeopleView");
    registry.Register<BrovanPeopleVisualData>("BrovanPeopleVisualData");
    registry.Register<PeopleMoneyFx>("PeopleMoneyFx");
    registry.Register<ShadowActivator>("ShadowActivator");
}

} // namespace Tamsel::Brovan::Game::People
