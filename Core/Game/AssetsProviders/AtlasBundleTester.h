#pragma once

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// A developer's probe of the bundle source: every `maxTime` seconds it asks for the object template named
// after `asset` and places a copy under `parent`; the key "1" publishes ExitSceneEvent, the key "2" unloads
// the newest copy by its name and forgets it.
class AtlasBundleTester : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    enum class Asset { redGoldIcon, goldIcon, Slime_Blue };

    IAssetProvider* assetProvider = nullptr;
    Messaging::IMessageBus* bus = nullptr;
    float maxTime = 5.0f;
    Platform::Engine::Ref<Platform::Engine::SceneObject> parent;
    Asset asset = Asset::redGoldIcon;
    float time = 0.0f;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> gos;

    static void DescribeFields(Platform::Fields::Fields<AtlasBundleTester>& f) {
        f("maxTime", &AtlasBundleTester::maxTime).Positive();
        f("parent", &AtlasBundleTester::parent);
        f("asset", &AtlasBundleTester::asset);
    }

    friend const Platform::Fields::EnumNames<Asset>& EnumFieldNames(Asset) {
        static const Platform::Fields::EnumNames<Asset> names{
            {Asset::redGoldIcon, "redGoldIcon"}, {Asset::goldIcon, "goldIcon"}, {Asset::Slime_Blue, "Slime_Blue"}};
        return names;
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void Update() override;

private:
    void PlaceCopy();
};

} // namespace Tamsel::Core::Game::AssetsProviders
