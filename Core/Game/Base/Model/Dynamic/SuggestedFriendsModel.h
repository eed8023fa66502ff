#pragma once

#include "Core/Game/Base/Model/Dynamic/FriendListModel.h"

namespace Tamsel::Core::Game::Base::Model {

// The friends the server suggests, as it last sent them; nothing in the game reads them yet.
struct SuggestedFriendsModel : FriendListModel {
    static void Describe(Json::Members<SuggestedFriendsModel>& m) { m.Base<FriendListModel>(); }
};

} // namespace Tamsel::Core::Game::Base::Model
