#pragma once

#include "Game/UI/Build/BuildMenu.h"
#include "Game/UI/Build/IBuildMenuEventsListener.h"
#include "Game/UI/MenuController.h"

namespace Tamsel::Brovan::Game::UI {

// Opens the build menu on a room and builds it when the menu's button is tapped.
class BuildMenuController : public MenuController<BuildMenu>, public IBuildMenuEventsListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void ShowMenu(Brovan::Zones::BrovanZoneController& zone);
    // Builds the room's next level (the build service says why not, and may open the builders' popup or shop),
    // then refreshes the menu.
    void OnBuildButtonClick(Brovan::Zones::BrovanZoneController& zone) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
