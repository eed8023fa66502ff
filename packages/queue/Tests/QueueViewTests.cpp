// The scene's queue view: its children named and taken as points, its poses, its authoring commands, and the
// component read from scene data.

#include "packages/queue/Runtime/Primary/QueueComponents.h"
#include "packages/queue/Runtime/Primary/QueueConstants.h"
#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Queue;
using Platform::Engine::SceneObject;
using Strings = std::vector<std::string>;

// Keeps the order of the children, since that order decides which are points and which is the
// entry.
Strings ChildNames(const SceneObject& object) {
    Strings names;
    for (const auto& child : object.children()) names.push_back(child->name());
    return names;
}

class QueueViewTest : public ::testing::Test {
protected:
    // Puts child i at x = i, so an expected x names the child it came from. The children exist
    // before Initialize scans them. Each call makes another line in the same world, so a test may
    // use several.
    QueueView& ViewWith(int children) {
        SceneObject& line = world.CreateObject("Line");
        for (int i = 0; i < children; ++i)
            world.CreateObject("p" + std::to_string(i), &line)
                .transform()
                .SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        QueueView& view = line.AddComponent<QueueView>();
        view.Initialize();
        return view;
    }
    Platform::Engine::World world;
};

// Four children give points at x = 0, 1 and 2 and the entry at x = 3. Index 3 must clamp to the
// last point at x = 2 and not run on into the entry.
TEST_F(QueueViewTest, TheLastChildIsTheEntryAndTheOthersAreNumberedPointsClampedAtBothEnds) {
    QueueView& view = ViewWith(4);
    EXPECT_EQ(ChildNames(view.gameObject()), (Strings{"01", "02", "03", "Entry"}));
    EXPECT_EQ(view.Capacity(), 3);
    EXPECT_EQ(view.GetEntryWorldPoint(), glm::vec3(3.0f, 0.0f, 0.0f));
    struct Case {
        int index;
        float x;
    };
    for (const Case c : {Case{-5, 0.0f}, Case{0, 0.0f}, Case{2, 2.0f}, Case{3, 2.0f}, Case{99, 2.0f}})
        EXPECT_EQ(view.GetQueueWorldPosition(c.index), glm::vec3(c.x, 0.0f, 0.0f)) << c.index;

    // If the scan added to the old points instead of clearing them, the capacity would now be 6.
    view.Initialize();
    EXPECT_EQ(view.Capacity(), 3) << "a scan starts afresh";
}

TEST_F(QueueViewTest, WithoutPointsEveryPoseIsTheInvalidOne) {
    // One child is not enough for a point, as it becomes the entry.
    for (int children : {0, 1}) {
        QueueView& view = ViewWith(children);
        EXPECT_EQ(view.Capacity(), 0) << children;
        EXPECT_EQ(view.GetQueueWorldPosition(0), QueueConstants::INVALID_QUEUE_POSITION) << children;
        EXPECT_EQ(view.GetQueueWorldRotation(0), QueueConstants::INVALID_QUEUE_ROTATION) << children;
    }
    EXPECT_EQ(ViewWith(0).GetEntryWorldPoint(), QueueConstants::INVALID_QUEUE_POSITION);
    // The only child stands at x = 0, so the entry has a real pose although the line has no
    // points.
    EXPECT_EQ(ViewWith(1).GetEntryWorldPoint(), glm::vec3(0.0f));
}

TEST_F(QueueViewTest, TheAuthoringCommandsAddAnEntryPastTheEndAndRemoveIt) {
    QueueView& view = ViewWith(3);
    // The children stand at x = 0, 1 and 2. The last step is one unit along x, so the new entry
    // lands at 2 + 0.5 = 2.5 and the old entry becomes "03".
    view.Inspector_AddPoint();
    EXPECT_EQ(ChildNames(view.gameObject()), (Strings{"01", "02", "03", "Entry"}));
    EXPECT_EQ(view.GetEntryWorldPoint(), glm::vec3(2.5f, 0.0f, 0.0f)) << "half a unit along the line";
    EXPECT_EQ(view.Capacity(), 3);

    // The first removal takes the entry at 2.5 and makes the child at x = 2 the entry; the second
    // takes that one, which leaves the point at 0 and the entry at 1.
    view.Inspector_RemoveEntry();
    view.Inspector_RemoveEntry();
    EXPECT_EQ(ChildNames(view.gameObject()), (Strings{"01", "Entry"}));
    EXPECT_EQ(view.GetEntryWorldPoint(), glm::vec3(1.0f, 0.0f, 0.0f));

    QueueView& empty = ViewWith(0);
    // Without an entry there is nothing to destroy, and the command must still run through.
    empty.Inspector_RemoveEntry();
    empty.Inspector_AddPoint();
    EXPECT_EQ(ChildNames(empty.gameObject()), (Strings{"Entry"}));
    // With no children to measure from, the new entry starts at the object itself and follows its
    // forward direction.
    EXPECT_EQ(empty.GetEntryWorldPoint(), empty.transform().position() + 0.5f * empty.transform().forward());
}

TEST_F(QueueViewTest, SceneDataPlacesTheView) {
    Platform::SceneData::ComponentRegistry registry;
    // Comes before the read, which gets this registry to resolve the type name "QueueView".
    RegisterQueueComponents(registry);
    const char* text = R"({"objects": [{"name": "ReceptionQueue", "components": [{"type": "QueueView"}],
      "children": [{"name": "a", "position": [0, 0, 1]}, {"name": "b", "position": [0, 0, 2]}, {"name": "c"}]}]})";
    auto read = Platform::SceneData::SceneDataReader::Read(text, "Queue.json", registry);
    ASSERT_NE(read.scene, nullptr) << read.error;
    read.scene->Build(world, world.activeScene());
    read.scene->Wake();
    auto* view = world.Find("ReceptionQueue")->GetComponent<QueueView>();
    ASSERT_NE(view, nullptr);
    view->Initialize();
    // Of the three children, a and b are points and c is the entry.
    EXPECT_EQ(view->Capacity(), 2);
    EXPECT_EQ(view->GetQueueWorldPosition(1), glm::vec3(0.0f, 0.0f, 2.0f));
    // The child was named "c" in the data; finding it by this path shows that Initialize renamed
    // it and refers to the same object.
    EXPECT_EQ(world.Find("ReceptionQueue/Entry"), view->entryPoint.Get());
}

} // namespace
