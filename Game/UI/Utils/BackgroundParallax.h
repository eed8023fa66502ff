#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RawImage.h"

#include <glm/vec2.hpp>

namespace Tamsel::Brovan::Game::UI {

// A tiled background: its raw image's texture repeats so that _baseTile tiles cover the base resolution
// along the axis the canvas scaler keeps, and scrolls by _offsetSpeed UV units a second, wrapping. Its owner
// ticks it, unless _tickItself has it tick with each engine frame.
class BackgroundParallax : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::CanvasScaler> _canvasScaler;
    Platform::Engine::Ref<Platform::UI::RawImage> _image;
    glm::vec2 _baseTile{1.0f, 1.0f};
    glm::vec2 _baseResolution{1080.0f, 1920.0f};
    glm::vec2 _offsetSpeed{0.0f, 0.0f};
    // Keep the UV width or height as the layout sets it.
    bool _blockX = false;
    bool _blockY = false;
    bool _tickItself = false;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("_canvasScaler", &BackgroundParallax::_canvasScaler);
        f("_image", &BackgroundParallax::_image).Required();
        f("_baseTile", &BackgroundParallax::_baseTile);
        f("_baseResolution", &BackgroundParallax::_baseResolution);
        f("_offsetSpeed", &BackgroundParallax::_offsetSpeed);
        f("_blockX", &BackgroundParallax::_blockX);
        f("_blockY", &BackgroundParallax::_blockY);
        f("_tickItself", &BackgroundParallax::_tickItself);
        f.Check([](const C& c) -> std::optional<std::string> {
            if (!(c._baseResolution.x > 0.0f && c._baseResolution.y > 0.0f))
                return "_baseResolution must be above zero on both axes";
            return std::nullopt;
        });
    }

    // Once: sizes the tiling for the screen.
    void Initialize();
    void Tick(float deltaTime);
    void ChangeColor(Platform::Engine::Color32 color);
    bool IsInitialized() const { return _isInitialized; }

protected:
    // The UV size for the screen, the blocked axes and the UV position kept.
    virtual void AdjustWidthAndHeight();
    // The UV size given, with the blocked axes as they are.
    void SetUVSize(glm::vec2 size);
    static glm::vec2 ScreenSize();

private:
    void Update() override;

    bool _isInitialized = false;
};

} // namespace Tamsel::Brovan::Game::UI
