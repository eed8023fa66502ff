#pragma once

#include "Core/Game/Base/Model/Game/ById.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

// The attribute rows of the game data.
class IAttributeStaticModelProvider {
public:
    using Rows = Core::Game::Base::Model::ById<AttributeStaticModel>;

    virtual ~IAttributeStaticModelProvider() = default;
    // Null when there is no row of that id.
    virtual std::shared_ptr<AttributeStaticModel> GetAttributeStaticModel(const std::string& attributeId) const = 0;
    // Every row by id, in the sheet's order.
    virtual const Rows& GetAllAttributes() const = 0;
};

} // namespace Tamsel::Brovan::LawyerAttributes
