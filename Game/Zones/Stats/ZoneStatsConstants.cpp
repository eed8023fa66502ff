/*
 * Wraps a finished text in a rich-text colour tag whose colour is looked up by key.
 * GetManagementColorFormat calls GetColorString for the hexadecimal digits and fills both into the
 * shared format.
 */
#include "Game/Zones/Stats/ZoneStatsConstants.h"

#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/Tools.h"
#include "Platform/Common/Placeholders.h"

namespace Tamsel::Brovan::Game::Zones {

std::string ZoneStatsConstants::GetColorString(const Core::Game::Utils::IColorLibrary* colorLibrary,
                                               std::string_view colorId) {
    // The library is optional: without one every key gives white, FFFFFF, and the texts stay
    // readable.
    const Platform::Engine::Color color =
        colorLibrary ? colorLibrary->GetAssociatedColor(colorId) : Platform::Engine::Color::white();
    return Core::Game::Utils::Tools::ColorToHex(Platform::Engine::ToColor32(color));
}

std::string ZoneStatsConstants::GetManagementColorFormat(const Core::Game::Utils::IColorLibrary* colorLibrary,
                                                         std::string_view colorId, std::string_view value) {
    // The order matters: the colour fills {0} and the value fills {1}.
    return Platform::FillPlaceholders(MANAGEMENT_COLOR_FORMAT, {GetColorString(colorLibrary, colorId), value});
}

} // namespace Tamsel::Brovan::Game::Zones
