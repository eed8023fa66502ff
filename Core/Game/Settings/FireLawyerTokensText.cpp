/*
 * Converts the token table to and from a JSON object held inside a string value. Read parses that
 * string separately and checks each number before storing it; it relies on r.Fail not returning,
 * since the lines after it use the value just checked.
 */
#include "Core/Game/Settings/FireLawyerTokensText.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Tamsel::Json {

void Codec<Core::Game::Settings::FireLawyerTokensText>::Write(const Core::Game::Settings::FireLawyerTokensText& value,
                                                              Writer& w) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [rarity, tokens] : value.entries) object[rarity] = tokens;
    w.String(object.dump());
}

void Codec<Core::Game::Settings::FireLawyerTokensText>::Read(const Node& node,
                                                             Core::Game::Settings::FireLawyerTokensText& target,
                                                             Reader& r) {
    std::string text;
    Codec<std::string>::Read(node, text, r);
    target.entries.clear();
    if (text.empty()) return;
    // With exceptions turned off, bad text comes back as a discarded value, so the error can go
    // through r.Fail.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) r.Fail("the text does not hold a JSON object");
    for (const auto& [rarity, tokens] : object.items()) {
        bool fits = false;
        // Parsed non-negative numbers are unsigned: 4294967296 is compared with 2147483647 and
        // refused. Negative ones take the second branch; 5.5 or "5" matches neither and leaves
        // fits false.
        if (tokens.is_number_unsigned())
            fits = tokens.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
        else if (tokens.is_number_integer())
            fits = tokens.get<long long>() >= std::numeric_limits<int>::min() &&
                   tokens.get<long long>() <= std::numeric_limits<int>::max();
        if (!fits) r.Fail("the tokens of \"" + rarity + "\" are not a 32-bit integer");
        target.entries.insert_or_assign(rarity, static_cast<int>(tokens.get<long long>()));
    }
}

} // namespace Tamsel::Json
