/*
 * Maps the player profile to and from JSON and turns the server's text forms into typed fields.
 * Describe pairs each field with its key, and its Input entries hand incoming values to setters,
 * so several keys can feed one field.
 */
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"

#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::User {

void BrovanUserModel::Describe(Json::Members<BrovanUserModel>& m) {
    m.Base<Core::User::UserModel>();
    m("freeSpins", &BrovanUserModel::freeSpins, Json::IgnoreNull);
    m("currentSeasonId", &BrovanUserModel::currentSeasonId, Json::IgnoreNull);
    m("seasonFreePrizeIndex", &BrovanUserModel::seasonFreePrizeIndex, Json::IgnoreNull);
    m("seasonPremiumPrizeIndex", &BrovanUserModel::seasonPremiumPrizeIndex, Json::IgnoreNull);
    m("seasonPremiumPassPurchased", &BrovanUserModel::seasonPremiumPassPurchased);
    m("LawyerExchangeIds", &BrovanUserModel::LawyerExchangeIds);
    m.Input("free_spins", &BrovanUserModel::SetFreeSpinsText, Json::IgnoreNull);
    m.Input("seasonPremiumPurchased", &BrovanUserModel::SetSeasonPremiumPurchased, Json::IgnoreNull);
    m.Input("teacher_ids", &BrovanUserModel::SetTeacherIds, Json::IgnoreNull);
}

void BrovanUserModel::SetFreeSpinsText(std::string text) {
    if (text.empty()) return;
    // Parsing finishes in a separate map before freeSpins is touched, so an error in the last
    // entry leaves none of the earlier ones merged.
    Json::JsonResult<Json::OrderedMap<std::string, int>> read =
        json->DeserializeObject<Json::OrderedMap<std::string, int>>(text);
    if (!read) {
        Platform::Engine::Log::Error("#User# Unable to read free_spins: " + read.Error().ToString());
        return;
    }
    for (auto& [spin, time] : *read) freeSpins.insert_or_assign(spin, time);
}

void BrovanUserModel::SetTeacherIds(std::string text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        // For "x1,,x3" the commas at 2 and 3 give "x1" and then an empty piece, with start ending
        // at 4.
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma, "x3" above; a text without commas is kept whole as one id.
    ids.push_back(text.substr(start));
    LawyerExchangeIds = std::move(ids);
}

} // namespace Tamsel::Brovan::User
