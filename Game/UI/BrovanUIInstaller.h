#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Popups/BinaryChoicePopup.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/UI/Popups/GenericPopup.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI: binds the scene's UI system as the core's and the game's, each menu of
// the scene as itself and each menu's controller once, with the interfaces features reach it by, and the
// standing dialog service. A menu the scene lacks leaves its controller unbound.
class BrovanUIInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;
    Platform::Engine::Ref<GenericPopup> genericPopup;
    Platform::Engine::Ref<LoadingPopup> loadingPopup;
    Platform::Engine::Ref<BinaryChoicePopup> binaryChoicePopup;
    Platform::Engine::Ref<FinishWaitPopup> finishWaitPopup;
    Platform::Engine::Ref<NewVersionBrovan2Popup> newVersionPopup;

    static void DescribeFields(Platform::Fields::Fields<BrovanUIInstaller>& f) {
        f("uiSystem", &BrovanUIInstaller::uiSystem).Required();
        f("genericPopup", &BrovanUIInstaller::genericPopup);
        f("loadingPopup", &BrovanUIInstaller::loadingPopup);
        f("binaryChoicePopup", &BrovanUIInstaller::binaryChoicePopup);
        f("finishWaitPopup", &BrovanUIInstaller::finishWaitPopup);
        f("newVersionPopup", &BrovanUIInstaller::newVersionPopup);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::UI
