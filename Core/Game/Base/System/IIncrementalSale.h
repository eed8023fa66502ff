#pragma once

#include "Core/Game/Base/Model/Dynamic/IncrementalSaleDynamicModel.h"

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// An incremental sale of the rule framework, bound to its record.
class IIncrementalSale {
public:
    virtual ~IIncrementalSale() = default;
    virtual void AssociateWith(std::shared_ptr<Model::IncrementalSaleDynamicModel> record) = 0;
    virtual const std::shared_ptr<Model::IncrementalSaleDynamicModel>& Data() const = 0;
};

} // namespace Tamsel::Core::Game::Base::System
