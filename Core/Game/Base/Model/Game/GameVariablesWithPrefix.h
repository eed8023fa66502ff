#pragma once

#include "Core/Game/Base/Model/Dynamic/GameVariableModel.h"
#include "Core/Game/Base/Model/Game/ById.h"
#include "Core/Game/Utils/FilteredMapValues.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// The game variables whose names begin with a prefix, in map order, found one by one while the caller
// iterates. It walks the model's map itself, so the map must outlive it and stay unchanged meanwhile.
class GameVariablesWithPrefix : public Utils::FilteredMapValues<ById<GameVariableModel>> {
public:
    using Map = ById<GameVariableModel>;

    GameVariablesWithPrefix(const Map& variables, std::string prefix)
        : FilteredMapValues(variables, [prefix = std::move(prefix)](const Entry& entry) {
              return entry.second && entry.first.starts_with(prefix);
          }) {}
};

} // namespace Tamsel::Core::Game::Base::Model
