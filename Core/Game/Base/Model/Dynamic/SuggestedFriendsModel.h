#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Core::Game::Base::Model {

// The suggested friends as the server sends them. Placeholder: its fields come with the friend system.
struct SuggestedFriendsModel {
    virtual ~SuggestedFriendsModel() = default;

    static void Describe(Json::Members<SuggestedFriendsModel>&) {}
};

} // namespace Tamsel::Core::Game::Base::Model
