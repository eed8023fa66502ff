#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Fields/Fields.h"

#include <glm/vec3.hpp>

namespace Tamsel::Brovan::Zones {

// A marker that stands over a zone: at the pivot's world position when there is one, at a uniform scale in any
// case, shown and hidden with its object.
template <class Derived, class Marker>
class ZoneMarkerView : public Platform::Engine::ClonableComponent<Derived>, public Marker {
public:
    static void DescribeFields(Platform::Fields::Fields<Derived>&) {}

    void BindView(const Platform::Engine::Transform* pivot, float scale) override {
        Platform::Engine::Transform& own = this->transform();
        if (pivot) own.SetPosition(pivot->position());
        own.localScale = glm::vec3(scale);
    }
    void Show() override { this->gameObject().SetActive(true); }
    void Hide() override { this->gameObject().SetActive(false); }
};

} // namespace Tamsel::Brovan::Zones
