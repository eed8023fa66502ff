#include "Core/Frameworks/MVC/PoolByTypeNode.h"

#include "Core/Frameworks/MVC/GenericPooledController.h"

#include <utility>

namespace Tamsel::Frameworks::MVC {

PoolByTypeNode::PoolByTypeNode(std::string type, GenericPooledController* pool)
    : Type(std::move(type)), Pool(pool) {}

void PoolByTypeNode::Dispose() {
    if (GenericPooledController* pool = Pool.Get()) pool->Dispose();
}

} // namespace Tamsel::Frameworks::MVC
