/*
 * Maps resource paths to template objects that live in the world under one inactive holder. The
 * map holds weak references, so a template destroyed elsewhere reads as absent. Loading tries the
 * map first, then the installed source, and remembers what the source made.
 */
#include "Platform/Engine/Templates.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"

namespace Platform::Engine {

namespace {

// "Zones/Office/Office_01" gives "Office_01"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool Safe(std::string_view path) {
    if (Resources::IsSafePath(path)) return true;
    Log::Warning("#Resources# refused the resource path \"" + std::string(path) + "\"");
    return false;
}

} // namespace

Templates::Templates(World& world) : world_(&world) {}

Templates::~Templates() = default;

Templates& Templates::Of(World& world) { return world.Extension<Templates>(); }

SceneObject& Templates::holder() {
    // Also true after the holder was destroyed, in which case a new one is made.
    if (!holder_) {
        SceneObject& made = world_->CreateObject("Templates", world_->dontDestroyOnLoadScene());
        made.SetActive(false);
        holder_ = &made;
    }
    return *holder_.Get();
}

SceneObject* Templates::Create(std::string_view path) {
    if (!Safe(path)) return nullptr;
    if (auto found = templates.find(path); found != templates.end())
        if (SceneObject* old = found->second.Get()) world_->DestroyImmediate(*old);
    SceneObject& made = world_->CreateObject(LastPart(path), &holder());
    templates.insert_or_assign(std::string(path), &made);
    return &made;
}

SceneObject* Templates::Load(std::string_view path) {
    if (!Safe(path)) return nullptr;
    auto found = templates.find(path);
    if (found != templates.end()) {
        if (SceneObject* known = found->second.Get()) return known;
        // The object is gone, so its stale entry is dropped and the source may make it again.
        templates.erase(found);
    }
    if (!source) return nullptr;
    SceneObject* made = source(*this, path);
    // The source receives this object and may already have registered the path through Create, so
    // the entry is assigned if it exists.
    if (made) templates.insert_or_assign(std::string(path), made);
    return made;
}

bool Templates::Exists(std::string_view path) { return Load(path) != nullptr; }

std::vector<SceneObject*> Templates::LoadAll(std::string_view folder) const {
    std::string prefix(folder);
    // The closing slash keeps "Zones/Office" from matching "Zones/Office2/A".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<SceneObject*> found;
    if (!prefix.empty() && !Resources::IsSafePath(prefix)) return found;
    // Keys are sorted, so those sharing the prefix are adjacent and the scan stops at the first
    // other one. A further slash marks a deeper folder: for "Zones/", "Zones/A" is taken and
    // "Zones/Office/B" is not.
    for (auto it = templates.lower_bound(prefix); it != templates.end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            if (SceneObject* t = it->second.Get()) found.push_back(t);
    return found;
}

} // namespace Platform::Engine
