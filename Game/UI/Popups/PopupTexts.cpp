/*
 * Setters for popup parts that skip a reference resolving to nothing, so popups without a label or
 * an icon can use them too.
 */
#include "Game/UI/Popups/PopupTexts.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI::PopupTexts {

void Write(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = text;
}

void ShowIcon(const Platform::Engine::Ref<Platform::UI::Image>& icon, bool show, const std::string& sprite,
              const std::string& defaultSprite) {
    Platform::UI::Image* image = icon.Get();
    if (!image) return;
    image->gameObject().SetActive(show);
    // A hidden icon keeps its previous sprite.
    if (show) image->sprite = sprite.empty() ? defaultSprite : sprite;
}

} // namespace Tamsel::Brovan::Game::UI::PopupTexts
