#pragma once

namespace Tamsel::Brovan::Game::UI {
class IGenericPopupController;
}

namespace Tamsel::Brovan::Game::Gacha {

// The popup of a spin or an exchange that did not go through, the same whatever the reason.
void ShowErrorPopup(UI::IGenericPopupController& popup);

} // namespace Tamsel::Brovan::Game::Gacha
