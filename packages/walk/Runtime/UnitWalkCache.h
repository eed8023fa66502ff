#pragma once

#include "packages/walk/Runtime/UnitWalkModel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Json {
class IJsonSystem;
}

namespace Tamsel::Walk {

// Earlier walks by name: the model of a walk between two named points, kept under "from-to". An entry is
// never replaced. Saved whole as JSON text under the preference "cache".
class UnitWalkCache {
public:
    static constexpr std::string_view PreferenceKey = "cache";

    // Without the JSON system and the preferences the cache works but cannot be saved or loaded.
    UnitWalkCache() = default;
    UnitWalkCache(Json::IJsonSystem* json, Platform::Engine::Preferences* preferences)
        : json(json), preferences(preferences) {}

    void Initialize() {}
    // The model cached for the names; nullptr when there is none.
    const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const;
    // Keeps a copy of the model's ring (curves off, indices 0) unless the names already have one.
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& resultModel);
    // Writes the whole map to the preferences; false (logged) when it cannot.
    bool Save() const;
    // Replaces the map with the one stored; with nothing stored the cache becomes empty. A stored text that
    // cannot be read leaves the cache as it is (logged) and answers false.
    bool Load();

    std::size_t size() const { return _cache.size(); }

private:
    static std::string Key(std::string_view from, std::string_view to);

    Json::IJsonSystem* json = nullptr;
    Platform::Engine::Preferences* preferences = nullptr;
    std::map<std::string, std::unique_ptr<UnitWalkModel>> _cache;
};

} // namespace Tamsel::Walk
