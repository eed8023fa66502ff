/*
 * Answers attribute lookups from the game data model that the container supplies. With no model it
 * behaves as an empty table, so a lookup by id gives null and the full list has no rows.
 */
#include "Game/LawyerAttributes/BrovanAttributeStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

BrovanAttributeStaticModelProvider::BrovanAttributeStaticModelProvider(Platform::DI::DiContainer& container)
    : BrovanAttributeStaticModelProvider(container.TryResolve<BrovanGameStaticModel>()) {}

std::shared_ptr<Brovan::LawyerAttributes::AttributeStaticModel>
BrovanAttributeStaticModelProvider::GetAttributeStaticModel(const std::string& attributeId) const {
    return staticModel ? staticModel->GetAttribute(attributeId) : nullptr;
}

const BrovanAttributeStaticModelProvider::Rows& BrovanAttributeStaticModelProvider::GetAllAttributes() const {
    // Static because a reference is returned: a local list would be gone before the caller read
    // it.
    static const Rows none;
    return staticModel ? staticModel->Attributes() : none;
}

} // namespace Tamsel::Brovan::Game::Lawyers
