/*
 * Sets or clears a label's text and switches the widget's object on or off; a missing label
 * doesn't stop the switching.
 */
#include "Game/UI/Widgets/AlertMessageWidget.h"

namespace Tamsel::Brovan::Game::UI {

void AlertMessageWidget::ShowMessage(const std::string& text) {
    if (Platform::UI::Text* label = messageLabel.Get()) label->text = text;
    gameObject().SetActive(true);
}

void AlertMessageWidget::Hide() {
    if (Platform::UI::Text* label = messageLabel.Get()) label->text.clear();
    gameObject().SetActive(false);
}

} // namespace Tamsel::Brovan::Game::UI
