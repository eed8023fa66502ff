#pragma once

#include "packages/select/Runtime/Secondary/ISelectServiceEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Game::UI {
class IGenericPopupController;
}

namespace Tamsel::Brovan::Game::Select {

// A tap on a zone view's object is a click on its zone, when that is a game zone; a tap on any other gameplay
// object (a building without rooms) shows the popup saying that the room comes later.
class BrovanSelectServiceEventsListener : public Tamsel::Select::ISelectServiceEventsListener {
public:
    static constexpr const char* UI_SHEET = "UI";

    explicit BrovanSelectServiceEventsListener(Platform::DI::DiContainer& container);

    void OnSceneObjectSelected(Platform::Engine::SceneObject& sceneObject) override;

private:
    Platform::DI::DiContainer& container;
    Tamsel::Zones::IZonesSystem& zones;
    UI::IGenericPopupController& popup;
};

} // namespace Tamsel::Brovan::Game::Select
