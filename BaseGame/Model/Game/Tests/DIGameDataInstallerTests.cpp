/*
 * Runs the installer against a real container: the services the models take are bound first as
 * test instances, then Build makes both models.
 */
#include "BaseGame/Model/Game/DIGameDataInstaller.h"
#include "BaseGame/Model/Game/GameDynamicModel.h"
#include "BaseGame/Model/Game/GameStaticModel.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Core::Game::Base::Model;

TEST(DIGameDataInstaller, BindsOneOfEachModelUnderItsInterfaceAndItsOwnType) {
    Testing::ModelTestServices services;
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Json::IJsonSystem>().FromInstance(services.json.json);
    container.Bind<Tamsel::Core::ISecuritySigner>().FromInstance(services.signer);
    container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(services.analytics);
    container.Bind<Platform::Engine::Preferences>().FromInstance(*services.preferences);
    Tamsel::Game::DIGameDataInstaller().InstallBindings(container);
    container.Build();

    // Comparing addresses proves that the interface and the concrete type lead to one object, not
    // to two equal ones.
    EXPECT_EQ(&container.Resolve<IGameStaticModel>(), &container.Resolve<Tamsel::Game::GameStaticModel>());
    EXPECT_EQ(&container.Resolve<IGameDynamicModel>(), &container.Resolve<Tamsel::Game::GameDynamicModel>());
    // The id set through the interface appears in the test preferences, so the model received the
    // bound instance.
    container.Resolve<IGameStaticModel>().SetLocalUserId("index10001");
    EXPECT_EQ(services.preferences->GetString("lpid"), "index10001");
}

} // namespace
