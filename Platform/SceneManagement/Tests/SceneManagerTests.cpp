/*
 * Tests the scene manager's loads and unloads, immediate and over frames, and what is left
 * standing after a refusal. Loading a scene makes its objects from a text in a map, injects them
 * from the project container and wakes them. The client component journals its waking and its
 * destruction under its scene's name, so the tests see which scene came or went, and in what
 * order.
 */
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Platform::SceneManagement;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;

struct Service {
    std::string label = "service";
};

// Records whether it was injected before it woke.
class Client : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Service* service = nullptr;
    bool injectedBeforeAwake = false;
    // Static because clients are made from scene data, which gives a test no chance to pass a
    // journal in; null means that nothing is recorded.
    static std::vector<std::string>* journal;

    void Inject(Platform::DI::DiContainer& container) override { service = &container.Resolve<Service>(); }

protected:
    void Awake() override {
        // Taken at the moment of waking, as service alone could not show later whether injection
        // came first.
        injectedBeforeAwake = service != nullptr;
        if (journal) journal->push_back("awake " + gameObject().scene()->name());
    }
    void OnDestroy() override {
        if (journal) journal->push_back("destroy " + gameObject().scene()->name());
    }
};
std::vector<std::string>* Client::journal = nullptr;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : scenes(SceneManager::Of(world)) {
        registry.Register<Client>("Client");
        scenes.SetRegistry(registry);
        scenes.SetSource([this](std::string_view name) -> std::optional<SceneManager::SceneText> {
            auto found = texts.find(std::string(name));
            if (found == texts.end()) return std::nullopt;
            return SceneManager::SceneText{found->second, "Data/Scenes/" + std::string(name) + ".json"};
        });
        container.Bind<Service>().AsSingle();
        scenes.SetProjectContainer(&container);
        Client::journal = &journal;
        for (const char* name : {"A", "B", "C"})
            texts[name] = R"({"objects": [{"name": "Root", "components": [{"type": "Client"}]}]})";
        texts["Broken"] = R"({"objects": [{"name": "Root", "components": [{"type": "Nope"}]}]})";
    }
    // Runs before the members are destroyed, so clients that go down with the world find null
    // instead of writing to the fixture's journal.
    ~SceneManagerTest() override { Client::journal = nullptr; }

    Platform::DI::DiContainer container;
    Platform::SceneData::ComponentRegistry registry;
    std::map<std::string, std::string> texts;
    std::vector<std::string> journal;
    World world;
    SceneManager& scenes;
};

TEST_F(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesAndAnAdditiveOneJoinsThem) {
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    EXPECT_EQ(scenes.GetActiveScene().name(), "A");
    EXPECT_FALSE(scenes.IsLoaded("Main")) << "the world's first, empty scene is replaced";
    ASSERT_TRUE(scenes.LoadScene("B", LoadSceneMode::Additive));
    EXPECT_EQ(scenes.GetActiveScene().name(), "A") << "an additive load leaves the active scene";
    EXPECT_TRUE(scenes.IsLoaded("A") && scenes.IsLoaded("B"));

    journal.clear();
    ASSERT_TRUE(scenes.LoadScene("C", LoadSceneMode::Single));
    EXPECT_FALSE(scenes.IsLoaded("A") || scenes.IsLoaded("B"));
    EXPECT_EQ(scenes.GetActiveScene().name(), "C");
    // Both old scenes are gone before the new one wakes, and they go in the order in which they
    // were loaded.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy A", "destroy B", "awake C"}));
    auto* client = world.Find("Root")->GetComponent<Client>();
    EXPECT_TRUE(client->injectedBeforeAwake);
}

TEST_F(SceneManagerTest, AnAsynchronousLoadCompletesOverFramesInOrder) {
    scenes.SetAsyncLoadFrames(4);
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    auto b = scenes.LoadSceneAsync("B", LoadSceneMode::Single);
    auto c = scenes.LoadSceneAsync("C", LoadSceneMode::Additive);
    std::vector<float> progress;
    // Progress is read before each step, so with four frames it gives 0/4, 1/4, 2/4 and 3/4; the
    // fourth step completes the load and ends the loop before 1.0 is recorded.
    while (!b->isDone()) {
        progress.push_back(b->progress());
        world.Step();
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_FALSE(b->failed());
    EXPECT_TRUE(scenes.IsLoaded("B"));
    EXPECT_FALSE(scenes.IsLoaded("A"));
    EXPECT_FALSE(c->isDone()) << "the next load begins once the first is done";
    // C gets four frames of its own, counted from the end of B's load. Being additive, it leaves B
    // active.
    world.Run(4);
    EXPECT_TRUE(c->isDone());
    EXPECT_TRUE(scenes.IsLoaded("C"));
    EXPECT_EQ(scenes.GetActiveScene().name(), "B");
}

TEST_F(SceneManagerTest, UnloadsOverAFrame) {
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    ASSERT_TRUE(scenes.LoadScene("B", LoadSceneMode::Additive));
    // A scene that is not loaded gives no operation at all, so a caller must check for null before
    // asking whether it is done.
    EXPECT_EQ(scenes.UnloadSceneAsync("Nowhere"), nullptr);
    auto unload = scenes.UnloadSceneAsync("B");
    ASSERT_NE(unload, nullptr);
    // The request only schedules the unload; the scene stays loaded until the next step.
    EXPECT_TRUE(scenes.IsLoaded("B"));
    world.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FLOAT_EQ(unload->progress(), 1.0f);
    EXPECT_FALSE(scenes.IsLoaded("B"));
}

TEST_F(SceneManagerTest, ARefusedSceneChangesNothing) {
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    LogCapture log;
    EXPECT_FALSE(scenes.LoadScene("Broken", LoadSceneMode::Single));
    EXPECT_TRUE(log.Contains(
        "#Scenes# Data/Scenes/Broken.json: objects[0].components[0]: unknown component type 'Nope'", LogType::Error));
    EXPECT_FALSE(scenes.LoadScene("Absent", LoadSceneMode::Single));
    EXPECT_TRUE(log.Contains("#Scenes# There is no scene data for the scene 'Absent'", LogType::Error));
    // The refusal is known at the call: the operation comes back done and failed, with no step in
    // between.
    auto operation = scenes.LoadSceneAsync("Broken", LoadSceneMode::Single);
    EXPECT_TRUE(operation->isDone() && operation->failed());
    EXPECT_TRUE(scenes.IsLoaded("A"));
    EXPECT_EQ(scenes.GetActiveScene().name(), "A");
}

TEST_F(SceneManagerTest, ASceneThatCannotBeInjectedIsNotLoaded) {
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    Platform::DI::DiContainer empty;
    // B loads with the fixture's container; this one has no Service, so Client::Inject fails to
    // resolve it and the load is refused.
    scenes.SetProjectContainer(&empty);
    LogCapture log;
    journal.clear();
    EXPECT_FALSE(scenes.LoadScene("B", LoadSceneMode::Single));
    EXPECT_TRUE(log.Contains("Data/Scenes/B.json: the scene cannot be injected: no binding for", LogType::Error));
    EXPECT_FALSE(scenes.IsLoaded("B"));
    EXPECT_TRUE(scenes.IsLoaded("A"));
    EXPECT_TRUE(journal.empty()) << "nothing of the refused scene woke, and nothing of A went";
}

TEST_F(SceneManagerTest, PersistentObjectsOutliveSceneChanges) {
    ASSERT_TRUE(scenes.LoadScene("A", LoadSceneMode::Single));
    int prepared = 0;
    // The hook runs after the objects are made and before they are injected, so service is still
    // null here; by the time InstantiatePersistent returns they are injected and awake.
    auto roots = scenes.InstantiatePersistent("B", [&](const std::vector<Platform::Engine::SceneObject*>& made) {
        prepared = static_cast<int>(made.size());
        EXPECT_EQ(made[0]->GetComponent<Client>()->service, nullptr) << "prepared before injection";
    });
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(roots[0]->scene(), &world.dontDestroyOnLoadScene());
    EXPECT_TRUE(roots[0]->GetComponent<Client>()->injectedBeforeAwake);
    // A single load destroys what belongs to the loaded scenes; this root is spared because it
    // sits in the world's dontDestroyOnLoad scene.
    ASSERT_TRUE(scenes.LoadScene("C", LoadSceneMode::Single));
    EXPECT_FALSE(roots[0]->isDestroyed());
}

} // namespace
