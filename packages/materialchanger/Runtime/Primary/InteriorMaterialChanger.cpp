/*
 * Keeps the list of areas the object stands in and turns its changes into material swaps. Contacts
 * come in through the two trigger handlers, which pass on just those whose collider has an
 * InteriorArea, while ForceOverlap rebuilds the list from an overlap test. Initialize has to come
 * first: until it makes the material changer, entered areas are ignored and showing a look does
 * nothing.
 */
#include "packages/materialchanger/Runtime/Primary/InteriorMaterialChanger.h"

#include "packages/materialchanger/Runtime/Primary/InteriorArea.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/World.h"

#include <algorithm>

namespace Tamsel::Materials {

// Copies the settings alone. The area list and the material changer start empty, because the
// changer refers to the source object's renderers; the copy needs its own Initialize.
InteriorMaterialChanger::InteriorMaterialChanger(const InteriorMaterialChanger& other)
    : Platform::Engine::ClonableComponent<InteriorMaterialChanger>(other), outsideMaterial(other.outsideMaterial),
      insideMaterial(other.insideMaterial), materialExcludeWords(other.materialExcludeWords) {}

void InteriorMaterialChanger::Initialize() {
    areasInside.clear();
    // Records the originals from what the renderers show at this moment, so it must run before
    // Refresh puts the outside material on them.
    materialChanger.emplace(gameObject().GetComponentsInChildren<Platform::Engine::Renderer>(true));
    Refresh();
}

void InteriorMaterialChanger::Dispose() {
    if (materialChanger) materialChanger->ResetMaterial();
    areasInside.clear();
}

void InteriorMaterialChanger::Refresh() {
    if (areasInside.empty())
        ShowOutsideMaterial();
    else
        ShowInsideMaterial();
}

void InteriorMaterialChanger::ShowInsideMaterial() {
    if (materialChanger) materialChanger->ChangeMaterial(insideMaterial, materialExcludeWords);
}

void InteriorMaterialChanger::ShowOutsideMaterial() {
    if (materialChanger) materialChanger->ChangeMaterial(outsideMaterial, materialExcludeWords);
}

bool InteriorMaterialChanger::IsInside(const InteriorArea& area) const {
    return std::any_of(areasInside.begin(), areasInside.end(), [&area](const auto& ref) { return ref.Get() == &area; });
}

void InteriorMaterialChanger::OnEnterArea(InteriorArea& area) {
    // The same area can be reported twice, by ForceOverlap and then by the contact pass; a second
    // entry would outlast a single exit.
    if (!materialChanger || IsInside(area)) return;
    areasInside.emplace_back(&area);
    ShowInsideMaterial();
}

void InteriorMaterialChanger::OnExitArea(InteriorArea& area) {
    // An area destroyed meanwhile no longer holds the character either.
    std::erase_if(areasInside, [](const auto& ref) { return !ref; });
    auto found =
        std::find_if(areasInside.begin(), areasInside.end(), [&area](const auto& ref) { return ref.Get() == &area; });
    if (found == areasInside.end()) return;
    areasInside.erase(found);
    // Leaving one of two overlapping areas keeps the inside look.
    if (areasInside.empty()) ShowOutsideMaterial();
}

void InteriorMaterialChanger::ForceOverlap() {
    // Areas the object was moved out of would otherwise stay listed, since the overlap test can
    // only add.
    areasInside.clear();
    const glm::vec3 centre = transform().position();
    for (Platform::Engine::Collider* collider : Platform::Engine::PhysicsScene::Of(world()).OverlapSphere(centre, 1.0f))
        OnTriggerEnter(*collider);
    // Teleported out of every area: the outside look, which no contact would bring.
    if (areasInside.empty()) ShowOutsideMaterial();
}

void InteriorMaterialChanger::OnTriggerEnter(Platform::Engine::Collider& other) {
    if (InteriorArea* area = other.GetComponent<InteriorArea>()) OnEnterArea(*area);
}

void InteriorMaterialChanger::OnTriggerExit(Platform::Engine::Collider& other) {
    if (InteriorArea* area = other.GetComponent<InteriorArea>()) OnExitArea(*area);
}

} // namespace Tamsel::Materials
