#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core {

// The game-data bundle that a login or registration reply names: its file name and checksum (MD5 of its
// text, 32 lower-case hexadecimal digits). Both come from the server and are checked before use.
struct GameDataBundleReply {
    std::string bundleName;
    std::string crc;

    static void Describe(Json::Members<GameDataBundleReply>& m) {
        m("bundleName", &GameDataBundleReply::bundleName);
        m("crc", &GameDataBundleReply::crc);
    }
};

} // namespace Tamsel::Core
