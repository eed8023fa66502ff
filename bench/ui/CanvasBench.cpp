#include "Platform/Engine/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/StandaloneInputModule.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UITree.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Platform::UI;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

// A canvas of 1,000 elements: 20 panels side by side in rows, each a column of 25 rows, each row an image with
// a button and a label under it; and the event system.
struct Screen {
    World world;
    SceneObject* lastRow = nullptr;
    RectTransform* firstPanel = nullptr;

    Screen() {
        SceneObject& events = world.CreateObject("EventSystem");
        events.AddComponent<EventSystem>();
        events.AddComponent<StandaloneInputModule>();
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<GraphicRaycaster>();
        for (int p = 0; p < 20; ++p) {
            SceneObject& panel = world.CreateObject("Panel" + std::to_string(p), &canvas);
            RectTransform& rect = panel.AddComponent<RectTransform>();
            rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect.SetPivot({0.0f, 0.0f});
            rect.SetAnchoredPosition({static_cast<float>(p % 5) * 216.0f, static_cast<float>(p / 5) * 480.0f});
            rect.SetSizeDelta({216.0f, 480.0f});
            LayoutGroup& column = panel.AddComponent<LayoutGroup>();
            column.childControlWidth = column.childForceExpandWidth = true;
            column.spacing = 2.0f;
            if (!firstPanel) firstPanel = &rect;
            for (int r = 0; r < 25; ++r) {
                SceneObject& row = world.CreateObject("Row" + std::to_string(r), &panel);
                row.AddComponent<RectTransform>().SetSizeDelta({0.0f, 17.0f});
                row.AddComponent<Image>().sprite = "row";
                row.AddComponent<Button>();
                SceneObject& label = world.CreateObject("Label", &row);
                RectTransform& l = label.AddComponent<RectTransform>();
                l.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                l.SetSizeDelta({0.0f, 0.0f});
                label.AddComponent<Text>().text = "Row " + std::to_string(r);
                lastRow = &row;
            }
        }
        world.Run(2);
    }
};

// One frame of the world with the canvas at rest: nothing changed, no pointer.
void BM_FrameAtRest(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.world.Step();
    state.counters["elements"] = 1000;
}
BENCHMARK(BM_FrameAtRest);

// The raycast a tap makes over it, at the last row: every hit under the point, sorted.
void BM_TapRaycast(benchmark::State& state) {
    Screen screen;
    const EventSystem* system = EventSystem::current(screen.world);
    const glm::vec2 point = screen.lastRow->GetComponent<RectTransform>()->worldRect().center();
    for (auto _ : state) benchmark::DoNotOptimize(system->RaycastFirst(point));
}
BENCHMARK(BM_TapRaycast);

// One element moved, then the canvas laid out again: what a frame with a slide under way adds.
void BM_LayoutAfterAMove(benchmark::State& state) {
    Screen screen;
    float x = 0.0f;
    for (auto _ : state) {
        x = x == 0.0f ? 1.0f : 0.0f;
        screen.firstPanel->SetAnchoredPosition({x, 0.0f});
        Canvas::ForceUpdateCanvases(screen.world);
    }
}
BENCHMARK(BM_LayoutAfterAMove);

// A tap by the driver: two frames, the press and the release through the input module.
void BM_DriverTap(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) benchmark::DoNotOptimize(UITree::Tap(*screen.lastRow));
}
BENCHMARK(BM_DriverTap);

} // namespace
