#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer has filled the menus container: binds the
// quests menu and its controller, which the main menu's quests button reaches.
class QuestsMenuInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<QuestsMenuInstaller>& f) {
        f("uiSystem", &QuestsMenuInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

void RegisterQuestsMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
