#pragma once

#include "Platform/Engine/SceneObject.h"

#include <map>
#include <string>
#include <vector>

namespace Platform::Engine {
class Scene;
class World;
} // namespace Platform::Engine
namespace Tamsel::Core {
class Kernel;
class SceneController;
class TaskManager;
} // namespace Tamsel::Core

namespace Brovan::App {

// Prints what changed in the kernel's and the loaded scenes' step managers: each step as it starts and ends,
// with a bar of its manager's boot progress, the end of each manager's loading, and scene changes. It looks
// once a frame during the boot, and once a game second after Settle (a restart's steps take longer than that).
class BootProgressPrinter {
public:
    BootProgressPrinter(Platform::Engine::World& world, const Tamsel::Core::Kernel& kernel);
    ~BootProgressPrinter();
    BootProgressPrinter(const BootProgressPrinter&) = delete;
    BootProgressPrinter& operator=(const BootProgressPrinter&) = delete;

    // The steps that have started and not ended, by path ("no running step" when there is none).
    std::string Waiting() const;
    // Once the game plays: looks at a low fixed rate from then on.
    void Settle() { settled = true; }

private:
    void Print();
    void PrintManager(const Tamsel::Core::TaskManager& manager);

    Platform::Engine::World* world;
    const Tamsel::Core::Kernel* kernel;
    int handler = 0;
    bool settled = false;
    double lookedAt = 0.0; // the game time of the last look
    std::string scene;
    std::map<std::string, int> stepStates; // by step path: 0 waiting, 1 running, 2 completed
    std::map<std::string, bool> managersDone;
    // The loaded scenes' controllers; once settled, found again only when the scenes change.
    std::vector<Platform::Engine::Scene*> scenes;
    std::vector<Platform::Engine::Ref<Tamsel::Core::SceneController>> controllers;
};

} // namespace Brovan::App
