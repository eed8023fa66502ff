#pragma once

#include "Core/Game/Base/Model/Dynamic/Friend.h"
#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Platform/Reactive/Reactive.h"

#include <cstdint>
#include <string>

namespace Tamsel::Core::Game::Base::Model {

// What the friend list and the suggested friends share: the entries by nick, when the server last refreshed
// them and its count of friends ("friendsCount"). Both start empty with a count of 0.
struct FriendListModel {
    virtual ~FriendListModel() = default;

    Json::OrderedMap<std::string, Friend> friends;
    // Unix seconds.
    std::int32_t last_refresh = 0;
    Platform::Reactive::Reactive<int> count{0};

    static void Describe(Json::Members<FriendListModel>& m) {
        m("friends", &FriendListModel::friends);
        m("last_refresh", &FriendListModel::last_refresh);
        m("friendsCount", &FriendListModel::count);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
