#pragma once

#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Platform::UI {
class Image;
class Text;
} // namespace Platform::UI

namespace Tamsel::Brovan::Game::UI::PopupTexts {

// The label's text, when the popup has the label.
void Write(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text);
// The icon is active exactly when shown, with the sprite, or the default one when none is given.
void ShowIcon(const Platform::Engine::Ref<Platform::UI::Image>& icon, bool show, const std::string& sprite,
              const std::string& defaultSprite);

} // namespace Tamsel::Brovan::Game::UI::PopupTexts
