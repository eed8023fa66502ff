#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Core/Game/User/UserModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::User {

// The game's player profile: the framework's profile plus the game's own account fields. The server sends
// several of them in forms of its own ("free_spins" as a JSON text, "seasonPremiumPurchased" as 0 or 1,
// "teacher_ids" as a comma-separated text), which are read into the fields and never written back.
class BrovanUserModel : public Core::User::UserModel {
public:
    using UserModel::UserModel;

    // Server time (Unix seconds) of each spin's next free launch, by spin id.
    Json::OrderedMap<std::string, int> freeSpins;
    // The season the three fields below count for.
    std::string currentSeasonId;
    // The last prizes claimed on the free and premium tracks.
    int seasonFreePrizeIndex = 0;
    int seasonPremiumPrizeIndex = 0;
    bool seasonPremiumPassPurchased = false;
    // The exchange ids the server still has open for fired lawyers.
    std::vector<std::string> LawyerExchangeIds;

    static void Describe(Json::Members<BrovanUserModel>& m);

private:
    // A non-empty text is a JSON object of spin ids to times, added to freeSpins or put in place of the
    // entries it names; a text that does not read changes nothing.
    void SetFreeSpinsText(std::string text);
    void SetSeasonPremiumPurchased(int purchased) { seasonPremiumPassPurchased = purchased == 1; }
    // Split at every comma; empty pieces are kept.
    void SetTeacherIds(std::string text);
};

// Replies read the profile they hold as a UserModel onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(BrovanUserModel, "BrovanUserModel", Core::User::UserModel);

} // namespace Tamsel::Brovan::User
