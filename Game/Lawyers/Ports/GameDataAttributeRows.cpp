/*
 * Answers attribute lookups from the game data, or with a null row and an empty list when the
 * container has no game data.
 */
#include "Game/Lawyers/Ports/GameDataAttributeRows.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

GameDataAttributeRows::GameDataAttributeRows(Platform::DI::DiContainer& container)
    : GameDataAttributeRows(container.TryResolve<BrovanGameStaticModel>()) {}

std::shared_ptr<Brovan::LawyerAttributes::AttributeStaticModel> GameDataAttributeRows::GetAttributeStaticModel(
    const std::string& attributeId) const {
    return staticModel ? staticModel->GetAttribute(attributeId) : nullptr;
}

const GameDataAttributeRows::Rows& GameDataAttributeRows::GetAllAttributes() const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Rows none;
    return staticModel ? staticModel->Attributes() : none;
}

} // namespace Tamsel::Brovan::Game::Lawyers
