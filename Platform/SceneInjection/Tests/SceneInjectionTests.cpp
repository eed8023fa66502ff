/*
 * Checks the order in which a tree of scene objects is injected, and that copies are injected
 * before they wake. Each Part writes to a Journal resolved from the container, so the order of the
 * lines is the order of the calls. The fixture builds an inactive tree with a hidden branch, which
 * tells injection, reaching every part, apart from waking, which skips hidden ones.
 */
#include "Platform/SceneInjection/SceneInjection.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::DI::DiContainer;
using Platform::DI::SceneInjection;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

struct Journal {
    std::vector<std::string> lines;
};

// Writes to the journal when injected and when it wakes, with whether it had been injected by then.
class Part final : public Platform::Engine::ClonableComponent<Part>, public Platform::DI::IInjectable {
public:
    Part() = default;
    // Passes on only the component base, so the copy's journal starts as null and has to come from
    // its own injection.
    Part(const Part& other) : ClonableComponent<Part>(other) {}
    void Inject(DiContainer& container) override {
        journal = &container.Resolve<Journal>();
        journal->lines.push_back("inject " + name());
    }

protected:
    void Awake() override {
        // A part that wakes without having been injected has no journal and leaves no line.
        if (journal) journal->lines.push_back("awake " + name());
    }

private:
    Journal* journal = nullptr;
};

class SceneInjectionTest : public ::testing::Test {
protected:
    SceneInjectionTest() {
        container.Bind<Journal>().AsSingle();
        root.AddComponent<Part>();
        world.CreateObject("Child", &root).AddComponent<Part>();
        // Hidden has no Part, so its own name never appears in the journal. Grandchild is active
        // itself but sits under an inactive parent: it is injected, yet does not wake.
        SceneObject& hidden = world.CreateObject("Hidden", &root);
        hidden.SetActive(false);
        world.CreateObject("Grandchild", &hidden).AddComponent<Part>();
        root.SetActive(false); // a template
        root.transform().SetPosition({1.0f, 0.0f, 0.0f});
    }
    // The single binding makes this the same Journal the parts write to.
    std::vector<std::string>& Lines() { return container.Resolve<Journal>().lines; }

    World world;
    DiContainer container;
    // Has to stay below world, because its initialiser calls world and members are initialised in
    // order of declaration.
    SceneObject& root = world.CreateObject("Root");
};

TEST_F(SceneInjectionTest, InjectsEveryComponentOfTheTreeInactiveOnesIncludedInHierarchyOrder) {
    SceneInjection::InjectGameObject(container, root);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"inject Root", "inject Child", "inject Grandchild"}));
}

TEST_F(SceneInjectionTest, ACopyIsInjectedBeforeItWakes) {
    root.SetActive(true);
    Lines().clear();
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& copy = SceneInjection::InstantiatePrefab(&container, root, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    // All three injections come before the first Awake. Grandchild has no awake line because its
    // copy is still under the inactive Hidden.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"inject Root", "inject Child", "inject Grandchild", "awake Root",
                                                 "awake Child"}));

    Lines().clear();
    // Without a container the parts of this copy have no journal, so they wake silently. With no
    // parent given, the copy is a root.
    SceneObject& plain = SceneInjection::InstantiatePrefab(nullptr, root);
    EXPECT_EQ(plain.parent(), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_NE(SceneInjection::InstantiatePrefabForComponent(&container, *root.GetComponent<Part>()), nullptr);
}

} // namespace
