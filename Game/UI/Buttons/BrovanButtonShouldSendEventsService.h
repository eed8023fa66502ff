#pragma once

#include "Core/Game/UI/Buttons/IButtonShouldSendEventsService.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Platform/Engine/SceneObject.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// A button hands its drags on to its scroll view unless the input filter is set to its own name: a tutorial
// step that waits for that button keeps the list still under the finger.
class BrovanButtonShouldSendEventsService : public Tamsel::Core::UI::IButtonShouldSendEventsService {
public:
    // The input filter, when bound; without one every button hands its drags on.
    explicit BrovanButtonShouldSendEventsService(Platform::DI::DiContainer& container);
    explicit BrovanButtonShouldSendEventsService(Tamsel::Core::UI::FilteredInputModule* inputModule)
        : inputModule(inputModule) {}

    bool ShouldSendEvents(const Tamsel::Core::UI::ButtonBase& button) const override;

private:
    // The event system's object lives with the persistent objects; a reference all the same.
    Platform::Engine::Ref<Tamsel::Core::UI::FilteredInputModule> inputModule;
};

} // namespace Tamsel::Brovan::Game::UI
