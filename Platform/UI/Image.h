#pragma once

#include "Platform/Engine/Material.h"
#include "Platform/SceneData/MaterialFields.h"
#include "Platform/UI/Graphic.h"

#include <memory>
#include <string>

namespace Platform::UI {

// A picture: the sprite's name (sprites are only names headless; none is allowed), how much of it is filled
// (a radial or bar fill, 0 to 1) and the material it is drawn with (none for the default).
class Image final : public Engine::ClonableComponent<Image, Graphic> {
public:
    std::string sprite;
    float fillAmount = 1.0f;
    std::shared_ptr<Engine::Material> material;

    static void DescribeFields(Fields::Fields<Image>& f) {
        Graphic::DescribeFields(f);
        f("sprite", &Image::sprite);
        f("fillAmount", &Image::fillAmount).Range(0, 1);
        f("material", &Image::material);
    }
};

} // namespace Platform::UI
