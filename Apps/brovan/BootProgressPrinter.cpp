/*
 * Follows the boot by polling: a frame handler compares the scene, the steps and the managers with
 * what was seen at the last look, and prints the differences. Print looks at the kernel's own task
 * manager first, then at the exit and enter managers of the scene controllers it finds.
 * PrintManager keeps step states by object path, and Waiting reads the same map to name what is
 * still running.
 */
#include "Apps/brovan/BootProgressPrinter.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/Engine/World.h"

#include <cstdio>

namespace Brovan::App {

namespace {

// Rounds to the nearest of 20 cells: 0.33 gives 6.6 + 0.5, cut to 7, so seven '#' and thirteen
// '.'. Progress has to stay within 0 to 1, or one of the two lengths would be negative before its
// cast to size_t.
std::string Bar(float progress) {
    constexpr int width = 20;
    const int filled = static_cast<int>(progress * width + 0.5f);
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(width - filled), '.') + "]";
}

// How often a settled printer looks, in game seconds.
constexpr double settledInterval = 1.0;

// Climbs to the root and joins the names on the way back, so steps of the same name under
// different parents get different keys.
std::string PathOf(const Platform::Engine::SceneObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

} // namespace

BootProgressPrinter::BootProgressPrinter(Platform::Engine::World& world, const Tamsel::Core::Kernel& kernel)
    : world(&world), kernel(&kernel) {
    // The handler captures this, so the destructor removes it by this id; the world has to outlive
    // the printer.
    handler = world.AddFrameHandler([this] { Print(); }, Platform::Engine::FramePhase::EndOfFrame);
    Print();
}

BootProgressPrinter::~BootProgressPrinter() { world->RemoveFrameHandler(handler); }

std::string BootProgressPrinter::Waiting() const {
    std::string running;
    for (const auto& [path, state] : stepStates)
        if (state == 1) running += (running.empty() ? "" : ", ") + path;
    return running.empty() ? "no running step" : running;
}

void BootProgressPrinter::Print() {
    const double now = world->time().time();
    // Before Settle the interval plays no part and each call looks.
    if (settled && now - lookedAt < settledInterval) return;
    lookedAt = now;
    const std::string current = kernel->currentScene ? kernel->currentScene->sceneName : "";
    if (current != scene) {
        // The first scene seen has nothing to change from and prints as "in scene". The joined
        // temporary string lives until printf returns, so its c_str stays valid.
        std::printf("brovan: %s%s\n", scene.empty() ? "in scene " : ("scene change " + scene + " -> ").c_str(),
                    current.c_str());
        scene = current;
    }
    if (const Tamsel::Core::TaskManager* boot = kernel->tasks.Get()) PrintManager(*boot);
    // A scene fills over frames while the kernel changes scenes; once settled, the scenes stand.
    if (std::vector<Platform::Engine::Scene*> now = world->scenes();
        !settled || kernel->changingMainScene || now != scenes) {
        // Kept to be compared with the next look's list; the controllers below belong to this set
        // of scenes.
        scenes = std::move(now);
        controllers.clear();
        for (Tamsel::Core::SceneController* controller : world->FindObjectsOfType<Tamsel::Core::SceneController>())
            controllers.emplace_back(controller);
    }
    for (const auto& ref : controllers) {
        const Tamsel::Core::SceneController* controller = ref.Get();
        // A controller may have gone since the list was built; its reference then yields null and
        // is passed over.
        if (!controller) continue;
        if (const Tamsel::Core::TaskManager* exit = controller->exitTasks.Get()) PrintManager(*exit);
        if (const Tamsel::Core::TaskManager* enter = controller->enterTasks.Get()) PrintManager(*enter);
    }
    std::fflush(stdout);
}

void BootProgressPrinter::PrintManager(const Tamsel::Core::TaskManager& manager) {
    const std::string managerPath = PathOf(manager.gameObject());
    const std::string bar = Bar(manager.GetBootProgress());
    const float now = static_cast<float>(world->time().realtimeSinceStartup());
    for (const auto& ref : manager.tasks) {
        const Tamsel::Core::Task* step = ref.Get();
        if (!step) continue;
        const std::string path = PathOf(step->gameObject());
        const int state = step->IsCompleted() ? 2 : step->IsRunning() ? 1 : 0;
        // A step seen for the first time enters the map as 0, waiting, so one that has not started
        // prints nothing.
        int& known = stepStates[path];
        if (state == known) continue;
        const std::string label = managerPath + ":";
        if (state == 0) {
            // Stopped: its manager was stopped or started again.
            std::printf("  %s %3.0f%%  %-36s stopped   %s\n", bar.c_str(), manager.GetBootProgress() * 100.0f,
                        label.c_str(), step->name().c_str());
            known = 0;
            continue;
        }
        // Going from 0 straight to 2 means the step began and ended between two looks; it then
        // gets both its started and its finished line.
        if (known == 0)
            std::printf("  %s %3.0f%%  %-36s started   %s\n", bar.c_str(), manager.GetBootProgress() * 100.0f,
                        label.c_str(), step->name().c_str());
        if (state == 2)
            std::printf("  %s %3.0f%%  %-36s finished  %s (%.2f s)\n", bar.c_str(), manager.GetBootProgress() * 100.0f,
                        label.c_str(), step->name().c_str(), now - step->startTime);
        known = state;
    }
    // Follows bootCompleted in both directions: a manager that starts again clears it, and its
    // next completion is printed again.
    bool& done = managersDone[managerPath];
    if (manager.bootCompleted() && !done)
        std::printf("brovan: %s finished loading after %.2f s\n", managerPath.c_str(), now - manager.startTime);
    done = manager.bootCompleted();
}

} // namespace Brovan::App
