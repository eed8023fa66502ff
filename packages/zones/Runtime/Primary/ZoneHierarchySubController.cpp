/*
 * Links zones into a tree by keeping two records in step: the child's parent pointer and the
 * parent's child list. Add and Remove change both and go through SetParent, which also shows or
 * hides the child's view. Detach changes the same fields directly, on this zone and its
 * neighbours.
 */
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

namespace Tamsel::Zones {

void ZoneHierarchySubController::Add(ZoneController* childZone) {
    if (!childZone || std::ranges::find(children, childZone) != children.end()) return;
    // Walks from this zone to the root: with A above B above C, adding A to C meets A on the third
    // step and is refused.
    for (ZoneController* at = &zone; at; at = at->ParentZone())
        if (at == childZone) {
            Platform::Engine::Log::Error("#Zones# The zone " + childZone->Model().id + " cannot become a child of " +
                                         zone.Model().id + ": it is that zone or one of its parents.");
            return;
        }
    // Leave the old parent's list before SetParent replaces the parent, since afterwards that list
    // could no longer be reached from the child.
    if (ZoneController* previous = childZone->ParentZone(); previous && previous->HasHierarchy())
        std::erase(previous->Hierarchy().children, childZone);
    if (childZone->HasHierarchy()) childZone->Hierarchy().SetParent(&zone);
    children.push_back(childZone);
}

void ZoneHierarchySubController::SetParent(ZoneController* parent) {
    parentZone = parent;
    IZoneView* view = zone.BaseView();
    if (!view) return;
    if (!parent || parent->IsBuilt())
        view->Show();
    else
        view->Hide();
}

void ZoneHierarchySubController::Remove(ZoneController* childZone) {
    // A zone that is not in this list keeps the parent it has.
    if (!childZone || std::erase(children, childZone) == 0) return;
    if (childZone->HasHierarchy()) childZone->Hierarchy().SetParent(nullptr);
}

void ZoneHierarchySubController::Detach() {
    // Remove and SetParent are bypassed here because they would touch views.
    if (parentZone && parentZone->HasHierarchy()) std::erase(parentZone->Hierarchy().children, &zone);
    parentZone = nullptr;
    for (ZoneController* child : children)
        if (child->HasHierarchy()) child->Hierarchy().parentZone = nullptr;
    children.clear();
}

ZoneController* ZoneHierarchySubController::Find(const std::string& id) const {
    for (ZoneController* child : children)
        if (child->Model().id == id) return child;
    return nullptr;
}

} // namespace Tamsel::Zones
