#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Core::Game::Base::Model {

// The friend list as the server sends it. Placeholder: its fields come with the friend system.
struct FriendModel {
    virtual ~FriendModel() = default;

    static void Describe(Json::Members<FriendModel>&) {}
};

} // namespace Tamsel::Core::Game::Base::Model
