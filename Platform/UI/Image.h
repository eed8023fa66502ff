#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::UI {

// A picture: the sprite's name (sprites are only names headless), a tint and how much of it is filled (a
// radial or bar fill, 0 to 1).
class Image final : public Engine::ClonableComponent<Image> {
public:
    std::string sprite;
    Engine::Color32 color{255, 255, 255, 255};
    float fillAmount = 1.0f;

    static void DescribeFields(Fields::Fields<Image>& f) {
        f("sprite", &Image::sprite);
        f("color", &Image::color);
        f("fillAmount", &Image::fillAmount).Range(0, 1);
    }
};

} // namespace Platform::UI
