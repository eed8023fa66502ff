/*
 * Starts the page that shows the game and the view that answers it, and turns Ctrl-C into a flag
 * for the run to poll. The page must exist before the view, which is built on a reference to it.
 */
#include "Apps/brovan/ViewOption.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Game/View/GameView.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/View/LoopbackPage.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace Brovan::App {

namespace {

// Written in the signal handler and read by the run, hence atomic.
std::atomic<bool> interrupted{false};

void OnInterrupt(int) {
    interrupted = true;
    // Putting the default action back is what lets a second Ctrl-C end a run that does not react
    // to the flag.
    std::signal(SIGINT, SIG_DFL);
}

} // namespace

ViewOption::ViewOption() = default;

// The game's view goes before the page it answers.
ViewOption::~ViewOption() { view.reset(); }

bool ViewOption::Start(Platform::Engine::World& world, std::function<const Tamsel::Core::Kernel*()> kernel, int port) {
    std::string error;
    page = Platform::View::LoopbackPage::Start(
        {.port = port, .folder = Platform::Engine::Application::dataPath() / "View"}, error);
    if (!page) {
        std::fprintf(stderr, "brovan: --view: %s\n", error.c_str());
        return false;
    }
    // The view gets a function instead of a container, so each call finds the scene current at
    // that moment. It gives null without a kernel, a current scene or that scene in the world.
    // `world` is captured by reference and must outlive the view.
    view = std::make_unique<Tamsel::Brovan::Game::View::GameView>(
        world, *page, [&world, kernel = std::move(kernel)]() -> Platform::DI::DiContainer* {
            const Tamsel::Core::Kernel* now = kernel();
            if (!now || !now->currentScene) return nullptr;
            Platform::Engine::Scene* scene = world.GetSceneByName(now->currentScene->sceneName);
            return scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
        });
    return true;
}

// Empty until Start has succeeded.
std::string ViewOption::Address() const { return page ? page->address() : std::string(); }

void ViewOption::CatchInterrupt() { std::signal(SIGINT, OnInterrupt); }

bool ViewOption::InterruptAsked() { return interrupted; }

} // namespace Brovan::App
