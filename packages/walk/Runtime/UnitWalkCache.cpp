/*
 * Keeps walk models in a map under a joined name key, and moves the whole map to and from the
 * preferences as JSON text. Lookups hand out a pointer to the map's own model, so it lasts only
 * until a successful Load replaces or clears the entries. Looking up and adding need neither the
 * JSON system nor the preferences; saving and loading need both.
 */
#include "packages/walk/Runtime/UnitWalkCache.h"

#include "Core/Game/Json/IJsonSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Walk {

using Platform::Engine::Log;

std::string UnitWalkCache::Key(std::string_view from, std::string_view to) {
    std::string key(from);
    key += '-';
    key += to;
    return key;
}

const UnitWalkModel* UnitWalkCache::GetFromCache(std::string_view from, std::string_view to) const {
    auto found = _cache.find(Key(from, to));
    return found == _cache.end() ? nullptr : found->second.get();
}

void UnitWalkCache::AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& resultModel) {
    std::string key = Key(from, to);
    // Checked before the model is made, because each model allocates a ring of 2500 entries.
    if (_cache.contains(key)) return;
    auto model = std::make_unique<UnitWalkModel>(false);
    model->Segments = resultModel.Segments;
    _cache.emplace(std::move(key), std::move(model));
}

bool UnitWalkCache::Save() const {
    if (!json || !preferences) {
        Log::Error("#Walk# the walk cache has no JSON system or preferences to be saved with");
        return false;
    }
    Json::JsonResult<std::string> text = json->SerializeObject(_cache);
    if (!text) {
        Log::Error("#Walk# the walk cache cannot be written: " + text.Error().ToString());
        return false;
    }
    preferences->SetString(PreferenceKey, *text);
    return true;
}

bool UnitWalkCache::Load() {
    if (!json || !preferences) {
        Log::Error("#Walk# the walk cache has no JSON system or preferences to be loaded from");
        return false;
    }
    if (!preferences->HasKey(PreferenceKey)) {
        _cache.clear();
        return true;
    }
    auto read = json->DeserializeObject<std::map<std::string, std::unique_ptr<UnitWalkModel>>>(
        preferences->GetString(PreferenceKey));
    // The text was read into a map of its own, so a failure here has not touched _cache.
    if (!read) {
        Log::Error("#Walk# the stored walk cache cannot be read, the cache is kept: " + read.Error().ToString());
        return false;
    }
    _cache = std::move(*read);
    return true;
}

} // namespace Tamsel::Walk
