#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Flags {

// The flag contexts and the key patterns the game's one-time widgets and header use.
class BrovanFlagsIDService {
public:
    static constexpr const char* GLOBAL_CONTEXT = "GLOBAL";
    static constexpr const char* ALERTS_CONTEXT = "ALERTS";
    static constexpr const char* GEMS_VISIBLE = "GEMS_VISIBLE";
    static constexpr const char* TOKENS_VISIBLE = "TOKENS_VISIBLE";
    static constexpr const char* BUILDERS_VISIBLE = "BUILDERS_VISIBLE";
    static constexpr const char* CLUB_BUTTON_VISIBLE = "CLUB_BUTTON_VISIBLE";
    static constexpr const char* REVEAL = "REVEAL_{0}";
    static constexpr const char* INVESTIGATED = "INVESTIGATED_{0}";
    static constexpr const char* COMPLETED = "COMPLETED_{0}";
    static constexpr const char* RESEARCH_WIDGET = "RESEARCH_WIDGET_{0}";
    static constexpr const char* CHANGE_LAWYER = "CHANGE_LAWYER_{0}";
    static constexpr const char* REVEAL_ATTRIBUTE = "REVEAL_ATTRIBUTE_{0}";
    static constexpr const char* NEW_FEATURE = "NEW_FEATURE_{0}";
    static constexpr const char* GENERIC = "GENERIC_{0}";

    // The pattern with its "{0}" filled with the id.
    static std::string GetKeyFormated(const std::string& key, const std::string& id);
};

} // namespace Tamsel::Brovan::Game::Flags
