#pragma once

#include "Core/Game/Base/System/ChestModel.h"

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the chest system's factory: a new chest, initialised by its caller.
class ChestFactory {
public:
    virtual ~ChestFactory() = default;
    virtual std::shared_ptr<ChestModel> Create() { return std::make_shared<ChestModel>(); }
};

} // namespace Tamsel::Core::Game::Base::System
