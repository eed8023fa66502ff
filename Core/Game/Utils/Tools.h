#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Object copies and colour arithmetic.
class Tools {
public:
    // A colour in CIE L*a*b*.
    struct CIE_LAB {
        float L = 0.0f;
        float A = 0.0f;
        float B = 0.0f;
    };

    // A copy of the template's object placed at the world position and rotation, then put under `parent`
    // (none: a root), keeping its world placement when `worlPositionStays` is set and its local one otherwise.
    static Platform::Engine::SceneObject& Instantiate(const Platform::Engine::SceneObject& original,
                                                      Platform::Engine::SceneObject* parent, const glm::vec3& position,
                                                      const glm::quat& rotation, bool worlPositionStays);
    // A copy at the world origin with no rotation; its component of type T.
    template <class T>
    static T* Instantiate(const Platform::Engine::SceneObject& original) {
        return Instantiate(original, nullptr, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true)
            .template GetComponent<T>();
    }
    // As the first form, copying the component's object; the copy's component of type T.
    template <class T>
    static T* Instantiate(const Platform::Engine::Component& original, Platform::Engine::SceneObject* parent,
                          const glm::vec3& position, const glm::quat& rotation, bool worlPositionStays) {
        return Instantiate(original.gameObject(), parent, position, rotation, worlPositionStays)
            .template GetComponent<T>();
    }

    // The colour of a six-digit hexadecimal text RRGGBB (no leading sign; anything after the six digits is
    // not read), alpha 1; nullopt when those six are not hexadecimal digits.
    static std::optional<Platform::Engine::Color> HexToRGB(std::string_view hex);
    // The upper-case hexadecimal RRGGBB of the colour (alpha left out).
    static std::string ColorToHex(Platform::Engine::Color32 color);
    // The sum over red, green and blue of the absolute difference times 255, each term truncated.
    static int Distance(const Platform::Engine::Color& a, const Platform::Engine::Color& b);
    // CIE XYZ by the sRGB standard (D65), scaled so that white has Y = 100.
    static glm::vec3 RGBToXYZ(const Platform::Engine::Color& a);
    // CIE L*a*b* of an XYZ scaled to 100, relative to the D65 white.
    static CIE_LAB XYZToCIE_LAB(const glm::vec3& xyz);
    // The CIE94 difference of the two colours (unit weights, factors 0.045 and 0.015).
    static float ColorDistance(const Platform::Engine::Color& a, const Platform::Engine::Color& b);
    // The editor's shortcut prefix key; there is no editor here, so never.
    static bool IsEditorInputPrefixPressed() { return false; }
};

} // namespace Tamsel::Core::Game::Utils
