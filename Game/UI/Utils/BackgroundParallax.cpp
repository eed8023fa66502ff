/*
 * Fits the UV rectangle of a raw image to the screen once, then scrolls it. Initialize goes
 * through the virtual AdjustWidthAndHeight, which a subclass can replace, and writes only the UV
 * size; Tick writes only the UV position, so scrolling never undoes the sizing. Without an image
 * both do nothing.
 */
#include "Game/UI/Utils/BackgroundParallax.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

glm::vec2 BackgroundParallax::ScreenSize() {
    return {static_cast<float>(Platform::Engine::Screen::width()),
            static_cast<float>(Platform::Engine::Screen::height())};
}

void BackgroundParallax::Initialize() {
    if (_isInitialized) return;
    AdjustWidthAndHeight();
    _isInitialized = true;
}

void BackgroundParallax::SetUVSize(glm::vec2 size) {
    Platform::UI::RawImage* image = _image.Get();
    if (!image) return;
    if (!_blockX) image->uvRect.width = size.x;
    if (!_blockY) image->uvRect.height = size.y;
}

void BackgroundParallax::AdjustWidthAndHeight() {
    const glm::vec2 screen = ScreenSize();
    const glm::vec2 ratio = screen / _baseResolution;
    const Platform::UI::CanvasScaler* scaler = _canvasScaler.Get();
    // A match other than 0, even 0.5, is sized as matching height; a missing scaler is sized as
    // matching width.
    const bool matchesHeight = scaler && scaler->matchWidthOrHeight != 0.0f;
    if (matchesHeight)
        SetUVSize({ratio.x / ratio.y * _baseTile.x, _baseTile.y});
    else
        SetUVSize({_baseTile.x, ratio.y / ratio.x * _baseTile.y});
}

void BackgroundParallax::Tick(float deltaTime) {
    Platform::UI::RawImage* image = _image.Get();
    if (!image) return;
    // Floor rounds down, so a negative speed wraps too: -0.1 becomes 0.9.
    const auto wrap = [](float value) { return value - std::floor(value); };
    image->uvRect.x = wrap(image->uvRect.x + _offsetSpeed.x * deltaTime);
    image->uvRect.y = wrap(image->uvRect.y + _offsetSpeed.y * deltaTime);
}

void BackgroundParallax::ChangeColor(Platform::Engine::Color32 color) {
    if (Platform::UI::RawImage* image = _image.Get()) image->color = color;
}

void BackgroundParallax::Update() {
    if (_tickItself) Tick(world().time().deltaTime());
}

} // namespace Tamsel::Brovan::Game::UI
