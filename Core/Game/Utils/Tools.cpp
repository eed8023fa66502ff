/*
 * Copies scene objects into place and converts, formats and compares colours. Distance works
 * directly on the red, green and blue values, while ColorDistance takes both colours through
 * RGBToXYZ and XYZToCIE_LAB and measures there. That chain relies on one scale, with white at Y =
 * 100, so the factor in the first step and the divisors in the second belong together. The
 * functions share no state.
 */
#include "Core/Game/Utils/Tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tamsel::Core::Game::Utils {
namespace {

// Returns -1 for a character that is no digit, which the caller must test before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the sRGB curve: a straight line near black, a power curve above it. Inputs 0 and 1 map to
// themselves.
double Linearize(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The straight part avoids the steep cube root near zero. At t = 0 it gives 16 / 116, which makes
// L for black 116 * 16 / 116 - 16 = 0.
double LabCurve(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

} // namespace

Platform::Engine::SceneObject& Tools::Instantiate(const Platform::Engine::SceneObject& original,
                                                  Platform::Engine::SceneObject* parent, const glm::vec3& position,
                                                  const glm::quat& rotation, bool worlPositionStays) {
    Platform::Engine::SceneObject& copy = original.world().Instantiate(original);
    // The placement must come before the parenting, because SetParent then decides whether these
    // numbers stay a world position or become an offset from the parent.
    copy.transform().SetPositionAndRotation(position, rotation);
    if (parent) copy.SetParent(parent, worlPositionStays);
    return copy;
}

std::optional<Platform::Engine::Color> Tools::HexToRGB(std::string_view hex) {
    // The length is checked first because the loop reads six characters by index.
    if (hex.size() < 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(hex[static_cast<std::size_t>(2 * i)]);
        const int low = HexDigit(hex[static_cast<std::size_t>(2 * i + 1)]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Platform::Engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

std::string Tools::ColorToHex(Platform::Engine::Color32 color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t channel : {color.r, color.g, color.b}) {
        // The upper four bits come first, so 171 gives 10 and 11, written AB, and small values
        // keep their zero: 10 gives 0A.
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

int Tools::Distance(const Platform::Engine::Color& a, const Platform::Engine::Color& b) {
    // Truncating each term before adding matters: three differences of 0.5 give 3 * 127 = 381, not
    // 382.
    auto term = [](float x, float y) { return static_cast<int>(std::fabs(x - y) * 255.0f); };
    return term(a.r, b.r) + term(a.g, b.g) + term(a.b, b.b);
}

glm::vec3 Tools::RGBToXYZ(const Platform::Engine::Color& a) {
    const double r = Linearize(a.r) * 100.0, g = Linearize(a.g) * 100.0, b = Linearize(a.b) * 100.0;
    return {static_cast<float>(r * 0.4124 + g * 0.3576 + b * 0.1805),
            static_cast<float>(r * 0.2126 + g * 0.7152 + b * 0.0722),
            static_cast<float>(r * 0.0193 + g * 0.1192 + b * 0.9505)};
}

Tools::CIE_LAB Tools::XYZToCIE_LAB(const glm::vec3& xyz) {
    // The D65 reference white, scaled to Y = 100.
    const double fx = LabCurve(xyz.x / 95.047), fy = LabCurve(xyz.y / 100.0), fz = LabCurve(xyz.z / 108.883);
    return {static_cast<float>(116.0 * fy - 16.0), static_cast<float>(500.0 * (fx - fy)),
            static_cast<float>(200.0 * (fy - fz))};
}

// The result can change when the arguments are swapped, since both weights use the chroma of the
// first colour. With pure red first that chroma is about 104.6, so chroma differences are divided
// by about 5.71 and hue differences by about 2.57.
float Tools::ColorDistance(const Platform::Engine::Color& a, const Platform::Engine::Color& b) {
    const CIE_LAB first = XYZToCIE_LAB(RGBToXYZ(a));
    const CIE_LAB second = XYZToCIE_LAB(RGBToXYZ(b));
    const double lightness = static_cast<double>(first.L) - second.L;
    const double chroma1 = std::hypot(first.A, first.B);
    const double chroma2 = std::hypot(second.A, second.B);
    const double chroma = chroma1 - chroma2;
    const double da = static_cast<double>(first.A) - second.A, db = static_cast<double>(first.B) - second.B;
    const double overall = std::sqrt(lightness * lightness + da * da + db * db);
    // The hue term only where the overall difference is large against lightness and chroma.
    double hue = 0.0;
    if (std::sqrt(overall) > std::sqrt(std::fabs(lightness)) + std::sqrt(std::fabs(chroma)))
        hue = std::sqrt(std::max(0.0, overall * overall - lightness * lightness - chroma * chroma));
    const double sc = 1.0 + 0.045 * chroma1;
    const double sh = 1.0 + 0.015 * chroma1;
    const double dc = chroma / sc, dh = hue / sh;
    return static_cast<float>(std::sqrt(lightness * lightness + dc * dc + dh * dh));
}

} // namespace Tamsel::Core::Game::Utils
