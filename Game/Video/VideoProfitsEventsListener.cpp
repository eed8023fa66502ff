/*
 * Refreshes the header on both boost events, and does nothing while no UI system is bound.
 */
#include "Game/Video/VideoProfitsEventsListener.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

void VideoProfitsEventsListener::RefreshHeader() {
    if (auto* ui = container.TryResolve<Game::UI::IBrovanUISystem>()) ui->Header().Refresh();
}

} // namespace Tamsel::Brovan::Video
