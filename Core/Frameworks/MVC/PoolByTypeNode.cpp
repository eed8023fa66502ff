/*
 * Ties a type name to a pooled controller that it refers to but does not own: disposing the node
 * disposes the controller's pool, while the controller and the reference stay, ready to be
 * initialised again.
 */
#include "Core/Frameworks/MVC/PoolByTypeNode.h"

#include "Core/Frameworks/MVC/GenericPooledController.h"
#include "Platform/Fields/Fields.h"

#include <utility>

namespace Tamsel::Frameworks::MVC {

PoolByTypeNode::PoolByTypeNode(std::string type, GenericPooledController* pool) : Type(std::move(type)), Pool(pool) {}

void PoolByTypeNode::DescribeFields(Platform::Fields::Fields<PoolByTypeNode>& f) {
    f("Type", &PoolByTypeNode::Type);
    f("Pool", &PoolByTypeNode::Pool);
}

void PoolByTypeNode::Dispose() {
    if (GenericPooledController* pool = Pool.Get()) pool->Dispose();
}

} // namespace Tamsel::Frameworks::MVC
