/*
 * Finds a shop card's box by looking up the RectTransform on the card's own object at each call.
 */
#include "Game/UI/Widgets/Shop/ShopBaseWidget.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Brovan::Game::UI {

Platform::UI::RectTransform* ShopBaseWidget::rectTransform() const {
    return gameObject().GetComponent<Platform::UI::RectTransform>();
}

} // namespace Tamsel::Brovan::Game::UI
