/*
 * Checks that the game's static model, dynamic model and user profile are each bound once in the
 * project container and stay the same objects while scene containers come and go. ProjectContext
 * binds the signer, analytics and preferences first, then runs the clan, JSON and game data
 * installers and builds the container. Both tests resolve models from it and compare addresses.
 * The test services are bound by reference, so they must be declared before the context and
 * outlive it.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Game/Installers/BrovanGlobalGameDataInstaller.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Brovan;
using namespace Tamsel::Core::Game::Base::Model;

// The project context as the runner builds it, with the game's data installed in it.
struct ProjectContext {
    explicit ProjectContext(Testing::ModelTestServices& services) {
        project.Bind<Tamsel::Core::ISecuritySigner>().FromInstance(services.signer);
        project.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(services.analytics);
        project.Bind<Platform::Engine::Preferences>().FromInstance(*services.preferences);
        Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(project);
        Tamsel::Json::DIJsonInstaller().InstallBindings(project);
        Game::Installer::BrovanGlobalGameDataInstaller().InstallBindings(project);
        project.Build();
    }
    Platform::DI::DiContainer project;
};

TEST(BrovanGlobalGameDataInstaller, BindsOneOfEachModelAndTheGamesProfileForEveryRequestOfAProfile) {
    Testing::ModelTestServices services;
    ProjectContext context(services);
    auto& project = context.project;

    // The derived pointer converts to the base type before the comparison, so equality means one
    // object behind both requests.
    EXPECT_EQ(&project.Resolve<IGameStaticModel>(), &project.Resolve<Game::BrovanGameStaticModel>());
    EXPECT_EQ(&project.Resolve<IGameDynamicModel>(), &project.Resolve<Game::BrovanGameDynamicModel>());
    EXPECT_EQ(&project.Resolve<Tamsel::Core::User::UserModel>(), &project.Resolve<User::BrovanUserModel>());
}

// The game scene's context is made anew on every entry; what the login put in the models outlives it.
TEST(BrovanGlobalGameDataInstaller, TheModelsOutliveTheGameScenesContext) {
    Testing::ModelTestServices services;
    ProjectContext context(services);
    User::BrovanUserModel* profile = &context.project.Resolve<User::BrovanUserModel>();
    // Fills the existing profile in place; the pointer taken above stays valid and is compared
    // again in each scene.
    ASSERT_TRUE(services.json.json.PopulateObject(R"({"id_user":"index10001","resources":{"gems":50}})", *profile));

    // The second entry matters most: it shows that disposing the first scene neither destroyed nor
    // reset the profile, whose gems must still be 50.
    for (int entry = 0; entry < 2; ++entry) {
        auto scene = context.project.CreateSubContainer();
        scene->Build();
        auto& user = scene->Resolve<Tamsel::Core::User::UserModel>();
        EXPECT_EQ(&user, profile);
        EXPECT_EQ(user.resources().at("gems").Value(), 50);
        scene->Dispose();
    }
}

} // namespace
