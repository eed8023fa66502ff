#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A progress record of the "progress" map, stored under the id of what it measures; its other fields come with the
// systems that read them.
struct ProgressDynamicModel {
    virtual ~ProgressDynamicModel() = default;

    std::string id;
    int currentLevel = 0;

    static void Describe(Json::Members<ProgressDynamicModel>& m) {
        m("id", &ProgressDynamicModel::id);
        m("currentLevel", &ProgressDynamicModel::currentLevel);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
