#pragma once

#include "packages/materialchanger/Runtime/Primary/MaterialChanger.h"

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/SceneData/MaterialFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Materials {

class InteriorArea;

// On a character or a builder: its renderers show the inside material while it stands in at least one
// interior area, the outside material otherwise. It follows the trigger contacts of its object's colliders.
class InteriorMaterialChanger : public Platform::Engine::ClonableComponent<InteriorMaterialChanger> {
public:
    std::shared_ptr<Platform::Engine::Material> outsideMaterial;
    std::shared_ptr<Platform::Engine::Material> insideMaterial;
    std::vector<std::string> materialExcludeWords;

    static void DescribeFields(Platform::Fields::Fields<InteriorMaterialChanger>& f) {
        f("outsideMaterial", &InteriorMaterialChanger::outsideMaterial);
        f("insideMaterial", &InteriorMaterialChanger::insideMaterial);
        f("materialExcludeWords", &InteriorMaterialChanger::materialExcludeWords);
    }

    InteriorMaterialChanger() = default;
    InteriorMaterialChanger(const InteriorMaterialChanger& other);

    // Over every renderer of the object and below it, inactive ones included; then the look of where it is.
    void Initialize();
    void Dispose();
    void Refresh();
    void ShowInsideMaterial();
    void ShowOutsideMaterial();
    // Forgets the areas and takes every collider within 1 of the object as a contact that begins (after a
    // teleport, which no contact reports).
    void ForceOverlap();
    void OnEnterArea(InteriorArea& area);
    void OnExitArea(InteriorArea& area);

    std::size_t areasInsideCount() const { return areasInside.size(); }
    bool IsInside(const InteriorArea& area) const;

protected:
    void OnTriggerEnter(Platform::Engine::Collider& other) override;
    void OnTriggerExit(Platform::Engine::Collider& other) override;

private:
    std::vector<Platform::Engine::Ref<InteriorArea>> areasInside;
    std::optional<MaterialChanger> materialChanger;
};

} // namespace Tamsel::Materials
