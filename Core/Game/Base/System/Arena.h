#pragma once

#include "Core/Game/Base/Model/Static/ArenaStaticModel.h"

#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the period seasons' arena: made from its row.
class Arena {
public:
    explicit Arena(std::shared_ptr<Model::ArenaStaticModel> row) : Template(std::move(row)) {}
    virtual ~Arena() = default;

    std::shared_ptr<Model::ArenaStaticModel> Template;
};

} // namespace Tamsel::Core::Game::Base::System
