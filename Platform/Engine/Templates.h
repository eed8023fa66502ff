#pragma once

#include "Platform/Engine/SceneObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

class World;

// The object templates of one world, by resource path ("Zones/Office/Office_01"): the assets that copies are
// made from (World::Instantiate). A template is an object named after the last part of its path, kept under
// an inactive holder that outlives scene changes, so that it never wakes itself. Paths are keys, never file
// names: one that could leave the resources (Resources::IsSafePath) finds nothing. Templates come from
// `Create` (code and tests author them) or from the source a layer above installs (template files).
class Templates {
public:
    // Makes the template at the path, or nullptr when it has none; called at most once per path.
    using Source = std::function<SceneObject*(Templates& templates, std::string_view path)>;

    explicit Templates(World& world);
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    static Templates& Of(World& world);

    // A new, empty template at the path (replacing one there); nullptr for an unsafe path.
    SceneObject* Create(std::string_view path);
    // The template at the path; nullptr when there is none or the path is unsafe.
    SceneObject* Load(std::string_view path);
    bool Exists(std::string_view path);
    // The templates directly in the folder ("Zones/Office" or "Zones/Office/"), ordered by name. The folder's
    // templates from the source count once they have been loaded.
    std::vector<SceneObject*> LoadAll(std::string_view folder) const;

    void SetSource(Source value) { source = std::move(value); }
    World& world() const { return *world_; }
    // The object templates are kept under (made on first use).
    SceneObject& holder();

private:
    World* world_;
    Ref<SceneObject> holder_;
    Source source;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

} // namespace Platform::Engine
