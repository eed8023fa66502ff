#pragma once

#include "Game/Root/GameSystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::Installer {

// The game scene's composition root, a scene installer of the game scene. It binds the scene's game root and
// the camera on the camera-bounds object, and installs every feature's game and module installer in one
// fixed order (within a feature, the game's implementations of the module's ports and the module's own in
// the order listed), handing the people and the zones their pool containers and view templates first (a
// template is an object that their pools copy; a container is the object the copies are placed under).
//
// A feature whose system is not built yet installs do-nothing stand-ins behind its interfaces in its place
// in the order (marked so in the source); a stand-in gives way to a binding the context chain already has
// (tests bind recording systems above the scene). Each system's issue replaces its entry with its installer.
class BrovanGameInstaller : public Platform::Contexts::SceneInstaller {
public:
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // Authored scene references, in this order.
    Platform::Engine::Ref<GameSystem> gameSystem;
    ObjectRef cameraBounds;
    ObjectRef peoplePoolContainer;
    ObjectRef buildJobPoolContainer, buildJobViewTemplate;
    ObjectRef commonPoolContainer, caseBubbleViewTemplate;
    ObjectRef investigationJobPoolContainer, investigationJobViewTemplate;
    ObjectRef officeDocumentsRequiredBubbleTemplate, officeDocumentsRequiredBubbleContainer;
    ObjectRef employeeNeededViewTemplate, employeeNeededViewContainer;
    ObjectRef upgradableZoneViewTemplate, upgradableZoneViewContainer;
    ObjectRef paralegalDocumentsBubbleTemplate, detectiveDocumentsBubbleTemplate, archiveDocumentsBubbleTemplate;
    ObjectRef storageRoomBubblesContainer;
    std::vector<ObjectRef> clientAlertBubbleTemplates;
    ObjectRef clientAlertBubblesContainer;
    ObjectRef zoneMoneyEffectTemplate, zoneMoneyEffectContainer;
    ObjectRef peopleMoneyEffectTemplate, peopleMoneyEffectContainer;
    ObjectRef deliveryWorkerDocumentsBubbleTemplate, deliveryWorkerDocumentsBubbleContainer;

    static void DescribeFields(Platform::Fields::Fields<BrovanGameInstaller>& f);

    void InstallBindings(Platform::DI::DiContainer& container) override;
    // The same, telling `onStep` the name of each binding and installer as its turn comes.
    void InstallBindings(Platform::DI::DiContainer& container, const std::function<void(std::string_view)>& onStep);

    // Only the stand-ins of the features not built yet (a context that runs the game root without a scene).
    static void InstallStandIns(Platform::DI::DiContainer& container);

private:
    void InstallClients(Platform::DI::DiContainer& container) const;
};

} // namespace Tamsel::Brovan::Game::Installer
