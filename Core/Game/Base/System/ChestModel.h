#pragma once

#include "Core/Game/Base/Model/Dynamic/ChestDynamicModel.h"
#include "Core/Game/Base/Model/Static/ChestStaticModel.h"

#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the chest system's chest: its record and its static row.
class ChestModel {
public:
    virtual ~ChestModel() = default;
    virtual void Init(std::shared_ptr<Model::ChestDynamicModel> record, std::shared_ptr<Model::ChestStaticModel> row) {
        Data = std::move(record);
        Template = std::move(row);
    }

    std::shared_ptr<Model::ChestDynamicModel> Data;
    std::shared_ptr<Model::ChestStaticModel> Template;
};

} // namespace Tamsel::Core::Game::Base::System
