/*
 * Lets a button send its events unless an enabled input filter names that same button as its
 * clickable object.
 */
#include "Game/UI/Buttons/BrovanButtonShouldSendEventsService.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

BrovanButtonShouldSendEventsService::BrovanButtonShouldSendEventsService(Platform::DI::DiContainer& container)
    : inputModule(container.TryResolve<Tamsel::Core::UI::FilteredInputModule>()) {}

bool BrovanButtonShouldSendEventsService::ShouldSendEvents(const Tamsel::Core::UI::ButtonBase& button) const {
    const Tamsel::Core::UI::FilteredInputModule* filter = inputModule.Get();
    // A missing or disabled filter holds nothing back, so clickableObject matters only while the
    // filter is enabled.
    if (!filter || !filter->isFilterEnabled()) return true;
    return button.name() != filter->clickableObject;
}

} // namespace Tamsel::Brovan::Game::UI
