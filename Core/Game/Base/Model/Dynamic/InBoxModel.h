#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Core::Game::Base::Model {

// The inbox as the server sends it; its fields come with the inbox system.
struct InBoxModel {
    virtual ~InBoxModel() = default;

    static void Describe(Json::Members<InBoxModel>&) {}
};

} // namespace Tamsel::Core::Game::Base::Model
