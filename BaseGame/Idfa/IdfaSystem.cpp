/*
 * Answers requests for the tracking menu without showing it, and handles the menu's OK.
 */
#include "BaseGame/Idfa/IdfaSystem.h"

#include "BaseGame/Idfa/IdfaConfirmationMenu.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Idfa {

void IdfaSystem::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Analytics::IAnalyticsProvider>());
}

void IdfaSystem::ShowMenu(bool, Callback callback) {
    // The flag is ignored. An empty callback is skipped, since calling an empty `std::function`
    // throws.
    if (callback) callback();
}

void IdfaSystem::OnMenuOk() {
    if (IdfaConfirmationMenu* menu = IdfaConfirmationMenu::Instance()) menu->Hide();
    if (_callback) _callback();
}

} // namespace Tamsel::Game::Idfa
