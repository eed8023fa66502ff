#pragma once

#include "Core/Game/Base/Model/Dynamic/FriendListModel.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// The player's friends as the server last sent them; nothing in the game reads them yet.
struct FriendModel : FriendListModel {
    // The entry of that nick, or null.
    const Friend* GetFriendByNick(const std::string& nick) const {
        auto found = friends.find(nick);
        return found == friends.end() ? nullptr : &found->second;
    }

    static void Describe(Json::Members<FriendModel>& m) { m.Base<FriendListModel>(); }
};

} // namespace Tamsel::Core::Game::Base::Model
