#include "Platform/Engine/Gestures.h"

#include "Platform/Engine/World.h"

#include <vector>

namespace Platform::Engine {

Gestures& Gestures::Of(World& world) { return world.Extension<Gestures>(); }

int Gestures::AddSimpleTapListener(std::function<void(const SimpleTap&)> listener) {
    const int id = nextId++;
    listeners.emplace(id, std::move(listener));
    return id;
}

void Gestures::Tap(glm::vec2 position) {
    const SimpleTap tap{position, overUI && overUI(position)};
    // A listener may add or remove listeners: those present when the tap came hear it, unless removed first.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners) ids.push_back(id);
    for (int id : ids) {
        auto it = listeners.find(id);
        if (it != listeners.end()) {
            std::function<void(const SimpleTap&)> call = it->second;
            call(tap);
        }
    }
}

} // namespace Platform::Engine
