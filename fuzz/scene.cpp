// Arbitrary text as a scene data file, read against every component type the game's scenes may name, as
// the scene manager reads a scene before it loads it. Whatever the text, it is refused with a message or
// read whole, and a scene read whole builds its objects into a scene of a world (held asleep, as the loader
// holds them until they are injected), which then unloads, without crashing.
#include "Game/Composition/BrovanProject.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct Registries {
    Registries() {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Tamsel::Brovan::Game::Composition::BrovanProject::RegisterTypes(components, installers);
    }
    Platform::SceneData::ComponentRegistry components;
    Platform::Contexts::InstallerRegistry installers;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Registries registries;
    auto read = Platform::SceneData::SceneDataReader::Read(std::string_view(reinterpret_cast<const char*>(data), size),
                                                           "Data/Scenes/Fuzz.json", registries.components);
    if (!read.scene) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    Platform::Engine::World world;
    Platform::Engine::Scene& scene = world.CreateScene("Fuzz");
    (void)read.scene->Build(world, scene);
    // As a load refused after the build: the objects go without waking, then what the reader made.
    world.UnloadScene(scene);
    read.scene.reset();
    return 0;
}
