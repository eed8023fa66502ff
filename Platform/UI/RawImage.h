#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Fields/RectCodec.h"
#include "Platform/UI/Graphic.h"

#include <string>

namespace Platform::UI {

// A texture drawn as it is, through a window of it: uvRect in texture coordinates (0 to 1 is the whole
// texture once; a larger window tiles it, a moving one scrolls it).
class RawImage final : public Engine::ClonableComponent<RawImage, Graphic> {
public:
    std::string texture;
    Engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void DescribeFields(Fields::Fields<RawImage>& f) {
        Graphic::DescribeFields(f);
        f("texture", &RawImage::texture);
        f("uvRect", &RawImage::uvRect);
    }
};

} // namespace Platform::UI
