/*
 * Builds the request that ends friendships: the constructor sets the route, whose last word is
 * Delete and not Remove, and SetFriendsNicks sends the whole list as one parameter.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Friends {

// "Friends/Delete": removes friends by their nicks.
class CallRemove : public CallProfileBase {
public:
    class Factory : public CallCreator<CallRemove> {};

    CallRemove() { _command = "Friends/Delete"; }

    void SetFriendsNicks(const std::vector<std::string>& nicks) { AddParameter("nicks", nicks); }

    static void Describe(Json::Members<CallRemove>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core::Friends
