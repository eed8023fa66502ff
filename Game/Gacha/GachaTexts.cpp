/*
 * Shows one fixed error popup for failed spins and exchanges: a connection title, a purchase
 * message and a return button, with the texts looked up under "UI".
 */
#include "Game/Gacha/GachaTexts.h"

#include "Game/UI/IGenericPopupController.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Gacha {

void ShowErrorPopup(UI::IGenericPopupController& popup) {
    using Platform::Localization::Localization;
    popup.ShowMenu(Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI"),
                   Localization::GetText("UI_PURCHASE_ERROR_DESCRIPTION", "UI"),
                   Localization::GetText("UI_RETURN", "UI"), nullptr, false, false, {});
}

} // namespace Tamsel::Brovan::Game::Gacha
