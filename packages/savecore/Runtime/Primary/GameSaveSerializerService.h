#pragma once

#include "Core/Game/Json/IJsonSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Save {

// The save root as JSON text, through the one JSON system.
template <class T>
class GameSaveSerializerService {
public:
    explicit GameSaveSerializerService(const Json::IJsonSystem& json) : json(json) {}
    explicit GameSaveSerializerService(Platform::DI::DiContainer& c) : json(c.Resolve<Json::IJsonSystem>()) {}

    // nullopt when the root has no JSON form (logged): there is nothing to write then, not an empty save.
    std::optional<std::string> Serialize(const T& root) const {
        Json::JsonResult<std::string> text = json.SerializeObject(root);
        if (!text) {
            Platform::Engine::Log::Error("Failed to serialize save model.");
            Platform::Engine::Log::Info(text.Error().ToString());
            return std::nullopt;
        }
        return std::move(text).Value();
    }

    // A new root read from the text, or null when the text holds none (logged).
    std::shared_ptr<T> Deserialize(std::string_view text) const {
        auto root = std::make_shared<T>();
        Json::JsonStatus status = json.PopulateObject(text, *root);
        if (!status) {
            Platform::Engine::Log::Warning("Failed to deserialize save model.\n" + status.Error().ToString());
            return nullptr;
        }
        return root;
    }

private:
    const Json::IJsonSystem& json;
};

} // namespace Tamsel::Save
