#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"

#include <algorithm>

namespace Tamsel::Brovan::Zones {

namespace {

using Platform::Engine::SceneObject;

// The child indices from `root` down to `target`, when `target` is `root` or below it.
std::optional<std::vector<int>> PathBelow(const SceneObject& root, const SceneObject* target) {
    std::vector<int> path;
    for (const SceneObject* o = target; o; o = o->parent()) {
        if (o == &root) {
            std::ranges::reverse(path);
            return path;
        }
        path.push_back(o->GetSiblingIndex());
    }
    return std::nullopt;
}

SceneObject* Follow(SceneObject& root, const std::vector<int>& path) {
    SceneObject* at = &root;
    for (int index : path) {
        if (index < 0 || static_cast<std::size_t>(index) >= at->children().size()) return nullptr;
        at = at->children()[static_cast<std::size_t>(index)].get();
    }
    return at;
}

} // namespace

BrovanZoneViewData::BrovanZoneViewData(const BrovanZoneViewData& other)
    : ClonableComponent(other), BuildIndicator(other.BuildIndicator), Trolley(other.Trolley) {
    const SceneObject& original = other.gameObject();
    if (ZoneBuildIndicator* indicator = other.BuildIndicator.Get())
        buildIndicatorPath = PathBelow(original, &indicator->gameObject());
    trolleyPath = PathBelow(original, other.Trolley.Get());
}

void BrovanZoneViewData::BindToCopy() {
    if (buildIndicatorPath) {
        SceneObject* object = Follow(gameObject(), *buildIndicatorPath);
        BuildIndicator = object ? object->GetComponent<ZoneBuildIndicator>() : nullptr;
        buildIndicatorPath.reset();
    }
    if (trolleyPath) {
        Trolley = Follow(gameObject(), *trolleyPath);
        trolleyPath.reset();
    }
}

} // namespace Tamsel::Brovan::Zones
