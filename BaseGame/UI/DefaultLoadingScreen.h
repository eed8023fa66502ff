#pragma once

#include "Core/Game/UI/LoadingScreen.h"

namespace Tamsel::Game::UI {

// The base game's loading screen: the UI framework's, with nothing of its own.
class DefaultLoadingScreen : public Core::UI::LoadingScreen {};

} // namespace Tamsel::Game::UI
