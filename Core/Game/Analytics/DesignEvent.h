#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Analytics {

// A design event: a name, optional parameters and categories, and an optional value. The base of the game's
// own design events.
class DesignEvent : public IEvent {
public:
    DesignEvent(std::string name, std::map<std::string, std::string> parameters = {},
                std::vector<std::string> categories = {}, std::optional<float> value = std::nullopt)
        : Name(std::move(name)), Value(value), Parameters(std::move(parameters)), Categories(std::move(categories)) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<DesignEvent>(*this); }

    std::string Name;
    std::optional<float> Value;
    std::map<std::string, std::string> Parameters;
    std::vector<std::string> Categories;
};

} // namespace Tamsel::Analytics
