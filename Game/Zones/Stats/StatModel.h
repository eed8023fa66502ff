#pragma once

#include "Platform/Engine/Color.h"

#include <string>

namespace Tamsel::Brovan::Game::Zones {

// One figure of a room's statistics: an icon, a title (empty in the zone menus) and a finished text.
struct StatModel {
    StatModel(std::string iconName, std::string value, std::string title = {})
        : title(std::move(title)), iconName(std::move(iconName)), value(std::move(value)) {}

    const std::string& GetTitleText() const { return title; }
    const std::string& GetTemplateIconPath() const { return iconName; }
    const std::string& GetLabelText() const { return value; }
    Platform::Engine::Color GetLabelColor() const { return labelColor; }
    Platform::Engine::Color GetTemplateIconColor() const { return templateIconColor; }

    std::string title;
    std::string iconName;
    std::string value;
    Platform::Engine::Color labelColor = Platform::Engine::Color::white();
    Platform::Engine::Color templateIconColor = Platform::Engine::Color::white();
};

} // namespace Tamsel::Brovan::Game::Zones
