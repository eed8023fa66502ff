/*
 * Marks the screen visible at once and then tells the kernel, if there is one.
 */
#include "Game/Travel/LocalLoadingScreen.h"

#include "Core/Game/Kernel/Kernel.h"

namespace Tamsel::Brovan::Game::Travel {

void LocalLoadingScreen::Show() {
    visible = true;
    if (kernel) kernel->MarksLoadingScreenAsShown();
}

} // namespace Tamsel::Brovan::Game::Travel
