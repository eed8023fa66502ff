/*
 * Checks that ParallelFor covers each item once in both modes, and that a transform job writes by
 * index while passing over destroyed and skipped entries.
 */
#include "Platform/Engine/World.h"
#include "Platform/Jobs/JobParallelForTransform.h"
#include "Platform/Jobs/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using namespace Platform::Jobs;
using Platform::Engine::Transform;
using Platform::Engine::World;

TEST(ParallelForTest, EveryItemRunsExactlyOnceInEitherMode) {
    for (JobExecution execution : {JobExecution::Serial, JobExecution::Parallel}) {
        // The counts straddle the 1024-item batch: in parallel mode 1024 still runs on the calling
        // thread, 1025 goes to the workers, and 0 never calls the body.
        for (int count : {0, 1, 255, 256, 257, 1023, 1024, 1025, 10000}) {
            // Atomic, so that an item wrongly run on two threads would count as 2 instead of being
            // a data race.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            ParallelFor(count, execution, [&runs](int begin, int end) {
                for (int i = begin; i < end; ++i) runs[static_cast<std::size_t>(i)].fetch_add(1);
            });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "item " << i << " of " << count;
        }
    }
}

struct RaiseJob {
    float height;
    bool Skips(int index) const { return index == 3; }
    void Execute(int index, Transform& transform) const {
        transform.SetPosition({static_cast<float>(index), height, 0.0f});
    }
};

TEST(ParallelForTransformTest, PlacesLiveTransformsByIndexAndSkipsDestroyedAndSkippedOnes) {
    World world;
    TransformAccessArray transforms(4);
    std::vector<Platform::Engine::SceneObject*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(&world.CreateObject("unit"));
        transforms.Add(objects.back()->transform());
    }
    // The entry stays in the array, so objects 2 and 3 keep their indices.
    world.DestroyImmediate(*objects[1]);

    ScheduleParallelForTransform(RaiseJob{2.0f}, transforms).Complete();

    EXPECT_EQ(transforms.length(), 4);
    EXPECT_EQ(transforms.Get(1), nullptr);
    EXPECT_EQ(objects[0]->transform().position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(objects[2]->transform().position(), glm::vec3(2.0f, 2.0f, 0.0f));
    // RaiseJob skips index 3, so this transform keeps its initial position.
    EXPECT_EQ(objects[3]->transform().position(), glm::vec3(0.0f));
}

} // namespace
