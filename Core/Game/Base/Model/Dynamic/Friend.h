#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Core::Game::Base::Model {

// One entry of a friend list as the server sends it.
struct Friend {
    std::string Nick;
    std::string Avatar;
    std::int32_t Level = 0;
    // Unix seconds.
    std::int32_t LastConnection = 0;
    bool todayGifted = false;

    static void Describe(Json::Members<Friend>& m) {
        m("Nick", &Friend::Nick);
        m("Avatar", &Friend::Avatar);
        m("Level", &Friend::Level);
        m("LastConnection", &Friend::LastConnection);
        m("todayGifted", &Friend::todayGifted);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
