/*
 * Counts frame time towards the next copy and handles two keys in the same update. Placed copies
 * are remembered in order with the newest last, which is the end the unload key works from. Inject
 * must run before Update, which uses the pointers it sets.
 */
#include "Core/Game/AssetsProviders/AtlasBundleTester.h"

#include "Core/Game/Kernel/ExitSceneEvent.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

void AtlasBundleTester::Inject(Platform::DI::DiContainer& container) {
    assetProvider = &container.Resolve<IAssetProvider>();
    bus = &container.Resolve<Messaging::IMessageBus>();
}

void AtlasBundleTester::Update() {
    time += world().time().deltaTime();
    if (time >= maxTime) {
        // The overshoot is dropped: with maxTime 5, a time of 5.02 becomes 0, not 0.02.
        time = 0.0f;
        PlaceCopy();
    }
    const Platform::Engine::Keyboard& keys = Platform::Engine::Keyboard::Of(world());
    if (keys.GetKeyDown("1")) bus->Notify(tamsel::kernel::ExitSceneEvent{});
    if (keys.GetKeyDown("2") && !gos.empty()) {
        // When the reference gives null, nothing is unloaded, but the entry is still removed
        // below.
        if (const Platform::Engine::SceneObject* newest = gos.back().Get())
            assetProvider->UnloadResource(newest->name());
        gos.pop_back();
    }
}

void AtlasBundleTester::PlaceCopy() {
    std::string name;
    // Turns the chosen enum member into its listed text, which is the template's name; a value
    // missing from the list would leave the name empty.
    for (const auto& [member, text] : EnumFieldNames(asset))
        if (member == asset) name = text;
    auto original = assetProvider->ProvideResourceByName<Platform::Assets::ObjectTemplate>(name);
    if (!original) {
        Platform::Engine::Log::Warning("#AssetManager# No object template " + name + " to place");
        return;
    }
    if (Platform::Engine::SceneObject* copy = original->Instantiate(world(), parent.Get())) gos.emplace_back(copy);
}

} // namespace Tamsel::Core::Game::AssetsProviders
