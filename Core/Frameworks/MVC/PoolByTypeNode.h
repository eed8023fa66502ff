#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Platform::Fields {
template <class C>
class Fields;
}

namespace Tamsel::Frameworks::MVC {

class GenericPooledController;

// One entry of a PooledByTypeController, edited with the scene: a type name and the pool of its views.
struct PoolByTypeNode final : Platform::IDisposable {
    std::string Type;
    Platform::Engine::Ref<GenericPooledController> Pool;

    PoolByTypeNode() = default;
    PoolByTypeNode(std::string type, GenericPooledController* pool);

    // Disposes the pool when one is set.
    void Dispose() override;

    static void DescribeFields(Platform::Fields::Fields<PoolByTypeNode>& f);
};

} // namespace Tamsel::Frameworks::MVC
