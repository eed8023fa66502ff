#pragma once

#include "Core/Game/Base/Model/Dynamic/ProgressDynamicModel.h"

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's progress object of the progress store: its record.
class Progress {
public:
    virtual ~Progress() = default;
    std::shared_ptr<Model::ProgressDynamicModel> Data;
};

} // namespace Tamsel::Core::Game::Base::System
