#pragma once

#include "Core/Game/AssetsProviders/CustomAtlasSettings.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/SecretSettings.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Contexts {
class InstallerRegistry;
class ProjectContext;
} // namespace Platform::Contexts
namespace Platform::Engine {
class World;
}
namespace Platform::SceneData {
class ComponentRegistry;
}
namespace Tamsel::Core {
class Kernel;
}

namespace Tamsel::Brovan::Game::Composition {

// The program's composition over a project context. Compose fills the project context before it starts:
//   1. in code, what no scene data can name: the preferences file (also the localisation's and the store of
//      the device's ids), the platform's
//      sign-in (its local form), the analytics over the four outside services' local forms (one JSON line
//      per call under the data folder's analytics/) with their settings files (AnalyticsSettings,
//      AttributionSettings, FunnelSettings, ProductAnalyticsServiceSettings), the remote configuration's local form
//      with the A/B switches over it (TestABUtilsSettings.json), the sprite atlases (CustomAtlasSettings.json), the
//      secrets (read once, bound), the device clock, the game context's one random source (Platform::Engine::Random,
//      seeded by the caller or from the clock; every draw of the game takes it by injection) and the root context
//      itself;
//   2. the project's own objects, kept across scene changes, each file with the SceneContext that names its
//      installers: the project's services ("Brovan - Project": the framework's and the game's project
//      installers, the server connection), the kernel with its boot steps and push messaging (BrovanKernel),
//      the restart manager with its steps ("Brovan - Restart");
//   3. the boot scene, the kernel's initial scene, which the kernel finds loaded.
// The server connection's installer gets the project's server settings (ServerSettings), so that what the
// caller changes in them before Compose is what the game connects to.
// Starting the project context then boots the kernel, which runs its boot steps and the boot scene's enter
// steps; these enter the game scene, whose own context the game scene's data names.
class BrovanProject {
public:
    static constexpr const char* ProjectObjects = "Brovan - Project";
    static constexpr const char* KernelObjects = "BrovanKernel";
    static constexpr const char* RestartObjects = "Brovan - Restart";

    // Every scene component type and named installer the game's scene data uses.
    static void RegisterTypes(Platform::SceneData::ComponentRegistry& components,
                              Platform::Contexts::InstallerRegistry& installers);

    // A seed makes the game's draws the same on every run (tests, play tests); without one it comes from the
    // clock.
    explicit BrovanProject(Platform::Contexts::ProjectContext& context,
                           std::optional<std::uint64_t> seed = std::nullopt);
    ~BrovanProject();
    BrovanProject(const BrovanProject&) = delete;
    BrovanProject& operator=(const BrovanProject&) = delete;

    // Before the project context starts, over the scene manager's registries. False, with the reason, when a
    // settings file, the project's objects or the boot scene are refused.
    bool Compose(std::string& error);

    Core::Kernel* kernel() const { return kernel_; }
    Platform::Engine::Random& random() { return random_; }

    // The server connection's settings with the secrets, read on first use and kept; null when refused (logged).
    // The secrets are read once, here, and Compose binds them for the services that need them (the save).
    Core::CoreServerSettings* ServerSettings();

private:
    bool InstallAnalytics(Platform::Engine::World& world, std::string& error);

    Platform::Contexts::ProjectContext* context;
    std::unique_ptr<Platform::Engine::Preferences> preferences;
    std::unique_ptr<Platform::Engine::DeviceClock> deviceClock;
    Platform::Engine::Random random_;
    // Bound as the instance it is.
    std::optional<Core::Game::AssetsProviders::CustomAtlasSettings> atlases;
    std::optional<Core::SecretSettings> secrets;
    std::optional<Core::CoreServerSettings> serverSettings;
    Core::Kernel* kernel_ = nullptr;
};

} // namespace Tamsel::Brovan::Game::Composition
