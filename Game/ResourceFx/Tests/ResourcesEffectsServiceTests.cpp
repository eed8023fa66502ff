#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Game/ResourceFx/ResourcesEffectsServiceInstaller.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Platform::Engine::ParticleSystem;
using Platform::Engine::SceneObject;
using Platform::UI::RectTransform;
using ResourceFx::ResourcesEffectsService;
using Tamsel::Brovan::Zones::eResourceType;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// A 1000 x 2000 canvas with the money and gem trails at its centre, their targets on the header, and the money
// explosion; the token trail is left out.
class ResourcesEffectsTest : public ::testing::Test {
protected:
    // Declared before the world: destroying the world lands a flight under way, crediting the recorded money.
    Testing::RecordingGameSystems systems;
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    // This reference and the next are initialized from the world, so both must stay declared after
    // it.
    SceneObject& canvas = world.CreateObject("Canvas");
    ResourcesEffectsService& fx = canvas.AddComponent<ResourcesEffectsService>();

    // The canvas needs its size and its reference before Initialize, which reads the size once;
    // here it yields a centre offset of (500, 1000). The trails must also be set by then in order
    // to be hidden.
    void SetUp() override {
        canvas.AddComponent<RectTransform>().SetSizeDelta({1000.0f, 2000.0f});
        fx.canvas = canvas.GetComponent<RectTransform>();
        fx.moneyTrail = &Particles("MoneyTrail", {0.0f, 0.0f});
        fx.moneyTarget = &Particles("MoneyTarget", {-300.0f, 900.0f});
        fx.gemsTrail = &Particles("GemsTrail", {0.0f, 0.0f});
        fx.gemsTarget = &Particles("GemsTarget", {300.0f, 900.0f});
        fx.moneyExplosion = &Particles("MoneyExplosion", {0.0f, 0.0f});
        container.Bind<Tamsel::Brovan::Currency::ICurrencyService>().FromInstance(systems.currency);
        container.Bind<UI::IBrovanUISystem>().FromInstance(systems.ui);
        container.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(systems.sound);
        fx.Inject(container);
        fx.Initialize();
    }

    // The RectTransform is what Fly looks up on a trail or target; without it the flight would
    // have no position to move or to aim at.
    ParticleSystem& Particles(const std::string& name, glm::vec2 at) {
        SceneObject& object = world.CreateObject(name, &canvas);
        object.AddComponent<RectTransform>().SetAnchoredPosition(at);
        return object.AddComponent<ParticleSystem>();
    }
    // Keeps calls from the three sources in one sequence, so a test can check their order relative
    // to each other.
    Strings Trace() const { return systems.Only({"money", "header", "sound"}); }
    // Converts seconds to whole frames. The cast truncates, so a run can fall just short of the
    // time asked for; tests that need a landing ask for 1.1 s against a 1 s flight.
    void RunSeconds(float seconds) { world.Run(static_cast<int>(seconds / static_cast<float>(world.frameStep()))); }
};

TEST_F(ResourcesEffectsTest, InitializeHidesTheTrailsAndAMoneyFlightCreditsWhenItLandsOnTheHeader) {
    EXPECT_FALSE(fx.moneyTrail->gameObject().activeSelf());
    EXPECT_FALSE(fx.gemsTrail->gameObject().activeSelf());

    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 250, {100.0f, -50.0f}, "Welcome");
    ParticleSystem& trail = *fx.moneyTrail;
    EXPECT_TRUE(trail.gameObject().activeSelf());
    EXPECT_TRUE(trail.isPlaying());
    EXPECT_EQ(trail.gameObject().GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(100.0f, -50.0f));
    // Half of the one-second flight has passed, so the landing step has not run yet.
    RunSeconds(0.5f);
    EXPECT_TRUE(Trace().empty()) << "nothing is credited while the money flies";

    // Together with the first run this makes 1.1 s, just past the flight's end.
    RunSeconds(0.6f);
    // The sound comes from Fly's own completion, which then calls the landing step: header first,
    // credit last.
    EXPECT_THAT(Trace(),
                ElementsAre("sound PlaySound ui_count_resource", "header Refresh", "money 250 Welcome Welcome"));
    EXPECT_EQ(trail.gameObject().GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-300.0f, 900.0f));
    EXPECT_FALSE(trail.gameObject().activeSelf());
    EXPECT_TRUE(fx.moneyTarget->isPlaying());
    EXPECT_FALSE(fx.IsFlying());
}

TEST_F(ResourcesEffectsTest, ASecondFlightLandsTheFirstAsItStartsSoBothAreCredited) {
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 100, {0.0f, 0.0f}, "Vip");
    RunSeconds(0.4f);
    // The first flight is 0.4 s in with 0.6 s to go; this call completes it on the spot, so its
    // credit is recorded without another frame being run.
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 40, {0.0f, 0.0f}, "Quests");
    EXPECT_THAT(systems.Only({"money"}), ElementsAre("money 100 Vip Vip"));
    EXPECT_TRUE(fx.moneyTrail->gameObject().activeSelf()) << "the second flight shows the trail again";

    // This outlasts the second flight and also the moment the first would have ended by itself, so
    // a repeated credit of 100 would show up here.
    RunSeconds(1.1f);
    EXPECT_THAT(systems.Only({"money"}), ElementsAre("money 100 Vip Vip", "money 40 Quests Quests"));
}

TEST_F(ResourcesEffectsTest, TheLandingCallbackRunsAfterTheCreditWhenTheFlightLandsOrIsLandedEarly) {
    std::vector<std::string> landed;
    // Calling back() needs a money entry to exist already, so this callback itself relies on the
    // credit coming first.
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 100, {0.0f, 0.0f}, "Quests",
                                      [&] { landed.push_back("first after " + systems.Only({"money"}).back()); });
    RunSeconds(0.4f);
    EXPECT_TRUE(landed.empty());
    // Gems use a different trail, yet they share the single flight handle with money, so this
    // start lands the money flight.
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::GEMS, 5, {0.0f, 0.0f}, "Quests",
                                      [&] { landed.push_back("gems"); });
    EXPECT_THAT(landed, ElementsAre("first after money 100 Quests Quests")) << "landed as the next one left";
    RunSeconds(1.1f);
    EXPECT_THAT(landed, ElementsAre("first after money 100 Quests Quests", "gems"));

    // Neither of the next two requests starts a flight: one has no trail and the other reaches the
    // default branch. Their callbacks therefore run inside the call, with no frames between.
    fx.moneyTrail = nullptr;
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 7, {0.0f, 0.0f}, "Quests",
                                      [&] { landed.push_back("no trail"); });
    fx.AddCurrencyAnimatedFromUiPoint(static_cast<eResourceType>(7), 3, {0.0f, 0.0f}, "Quests",
                                      [&] { landed.push_back("unknown"); });
    EXPECT_THAT(landed, ElementsAre("first after money 100 Quests Quests", "gems", "no trail", "unknown"));
}

TEST_F(ResourcesEffectsTest, AGemFlightCreditsNothingAndShowsTheGemsOnTheHeader) {
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::GEMS, 5, {0.0f, 0.0f}, "Quests");
    RunSeconds(1.1f);
    // No money entry appears, because a gem landing only touches the header, which is told to show
    // gems before it refreshes.
    EXPECT_THAT(Trace(), ElementsAre("sound PlaySound ui_count_resource", "header ForceGemsShow", "header Refresh"));
    EXPECT_TRUE(systems.ui.Header().Shown().gems);
    EXPECT_TRUE(fx.gemsTarget->isPlaying());
}

TEST_F(ResourcesEffectsTest, WithoutATrailMoneyIsCreditedAtOnceAndOtherResourcesDoNothing) {
    // SetUp leaves the token trail unset, so this takes the path without a trail, where only money
    // has anything to credit.
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::TOKENS, 3, {0.0f, 0.0f}, "Quests");
    fx.AddCurrencyAnimatedFromUiPoint(static_cast<eResourceType>(7), 3, {0.0f, 0.0f}, "Quests");
    EXPECT_TRUE(Trace().empty());

    fx.moneyTrail = nullptr;
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 70, {0.0f, 0.0f}, "Improvement");
    // Neither sound nor header entry is expected, since both belong to a landing and no flight
    // started.
    EXPECT_THAT(Trace(), ElementsAre("money 70 Improvement Improvement"));
    EXPECT_FALSE(fx.IsFlying());
}

TEST_F(ResourcesEffectsTest, DisposingDuringAFlightLandsItFirst) {
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 900, {0.0f, 0.0f}, "Welcome");
    RunSeconds(0.3f);
    fx.Dispose();
    EXPECT_THAT(systems.Only({"money"}), ElementsAre("money 900 Welcome Welcome"));
    // The flight would have ended 0.7 s after the disposal; running a full second passes that
    // point and shows that the completed tween does not credit again.
    RunSeconds(1.0f);
    EXPECT_THAT(systems.Only({"money"}), ElementsAre("money 900 Welcome Welcome")) << "credited once";
}

TEST_F(ResourcesEffectsTest, DestroyingTheServiceDuringAFlightLandsItFirst) {
    fx.AddCurrencyAnimatedFromUiPoint(eResourceType::MONEY, 12, {0.0f, 0.0f}, "Vip");
    // Destroying the canvas takes the service with it, so fx must not be used from here on; the
    // check reads only the recorded systems, which live outside the world.
    world.Destroy(canvas);
    RunSeconds(1.1f);
    EXPECT_THAT(systems.Only({"money"}), ElementsAre("money 12 Vip Vip"));
}

TEST_F(ResourcesEffectsTest, ExplosionsPlayTheirSoundAndTheirBurstWhenAuthored) {
    // The fixture authors just the money explosion, so one call has a burst to play and the other
    // has none, while both record the sound.
    fx.ShowCurrencyExplosion(eResourceType::TOKENS);
    EXPECT_TRUE(fx.moneyExplosion->isPlaying()) << "tokens celebrate with the money burst";
    fx.ShowCurrencyExplosion(eResourceType::GEMS); // no gem explosion authored: the sound alone
    EXPECT_THAT(systems.Only({"sound"}),
                ElementsAre("sound PlaySound ui_win_resource", "sound PlaySound ui_win_resource"));
}

TEST_F(ResourcesEffectsTest, AWorldPointBecomesACanvasPointFromTheCentre) {
    SceneObject& eye = world.CreateObject("Camera");
    auto& camera = eye.AddComponent<Platform::Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f; // 20 units high, 10 wide at 1080 x 2160
    camera.pixelWidth = 1080;
    camera.pixelHeight = 2160;
    fx.worldCamera = &camera;
    // The view spans -5 to 5 across and -10 to 10 up. World (5, 10) is viewport (1, 1), giving 1 *
    // 1000 - 500 = 500 and 1 * 2000 - 1000 = 1000. World (-2.5, -5) is viewport (0.25, 0.25),
    // giving (-250, -500).
    struct Case {
        glm::vec3 world;
        glm::vec2 canvas;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f}}, Case{{5.0f, 10.0f, 5.0f}, {500.0f, 1000.0f}},
                          Case{{-2.5f, -5.0f, 5.0f}, {-250.0f, -500.0f}}}) {
        const glm::vec2 point = fx.CanvasPointOf(c.world);
        EXPECT_NEAR(point.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(point.y, c.canvas.y, 1e-3f);
    }
    fx.AddCurrencyAnimatedFromWorldPosition(eResourceType::MONEY, 1, {5.0f, 10.0f, 5.0f}, "Vip");
    // Read before any frame runs, so this is still the converted start point and not a position
    // along the flight.
    const glm::vec2 start = fx.moneyTrail->gameObject().GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_NEAR(start.x, 500.0f, 1e-3f);
    EXPECT_NEAR(start.y, 1000.0f, 1e-3f);
}

TEST_F(ResourcesEffectsTest, TheInstallerBindsTheScenesServiceAndBindsNothingWithoutOne) {
    // A fresh container keeps the bindings made here apart from the fixture's, and the first check
    // starts with nothing bound.
    Platform::DI::DiContainer scene;
    auto& installer = world.CreateObject("Installers").AddComponent<ResourceFx::ResourcesEffectsServiceInstaller>();
    installer.InstallBindings(scene);
    EXPECT_FALSE(scene.HasBinding<Tamsel::Brovan::Zones::IResourcesEffectsService>());
    installer.service = &fx;
    installer.InstallBindings(scene);
    // Comparing addresses proves that the container returns the scene's own component and not
    // another instance.
    EXPECT_EQ(&scene.Resolve<Tamsel::Brovan::Zones::IResourcesEffectsService>(), &fx);
}

} // namespace
