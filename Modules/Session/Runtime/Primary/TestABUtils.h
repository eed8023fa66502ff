#pragma once

#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Analytics {
class IRemoteConfiguration;
}

namespace Tamsel::Brovan::Session {

// The remote A/B switches that tune sales, building, seasons and ads. One record for the process: made from
// the settings at installation and overwritten each time the analytics service reports an updated remote
// configuration. Main thread only.
class TestABUtils {
public:
    // The five switches, as the settings name them.
    struct RemoteConfig {
        int sales_ses = 0;
        std::string builderux;
        std::string season;
        std::string post;
        std::string skip;
    };

    // The season list's elements: two durations, then two required days played.
    static constexpr std::size_t SEASON_LIST_SIZE = 4;
    static constexpr int DEFAULT_SEASON_DURATION = 7;
    static constexpr int DEFAULT_SEASON_REQUIRED_DAYS = 3;

    static int MinSessionToShowSales();
    // A player without a free builder is sent to the builder offer in the shop.
    static bool IsSendToBuilderStoreActive();
    static bool IsPostSeasonActive();
    static std::string PostSeasonInappId();
    // Menus show the watch-an-ad button that shortens a wait.
    static bool MustShowAdsToSkipBuildtime();
    // Days the season lasts; 7, with an error logged, when the list gives no whole number above 0.
    static int GetSeasonDuration(std::string_view seasonId);
    // Days played before the season may start; 3, with an error logged, when the list gives no whole number
    // above 0.
    static int GetSeasonRequiredDaysPlayed(std::string_view seasonId);

    static void BindSettings(const TestABUtilsSettings& settings);
    static void Initialize() {}
    // Reads the five keys from the updated configuration, the current values as defaults. A "sales_ses" that
    // is no whole number keeps the current value (logged) and the keys after it are read all the same.
    static void OnRemoteConfigLoaded(const Analytics::IRemoteConfiguration& remoteConfig);

    static const RemoteConfig& Current();

    // The element of a comma-separated list as a whole number above 0; nothing when the list is too short or
    // the element is empty, no whole number, or 0 or less.
    static std::optional<int> SeasonListElement(std::string_view list, std::size_t index);
    // A whole number in the 32-bit range, with blanks around it and a sign allowed.
    static std::optional<int> ParseWholeNumber(std::string_view text);

private:
    static RemoteConfig& Shared();
};

} // namespace Tamsel::Brovan::Session
