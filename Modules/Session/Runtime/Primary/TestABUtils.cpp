/*
 * Keeps one process-wide record of A/B values and turns its raw texts into answers. BindSettings
 * replaces the whole record and OnRemoteConfigLoaded then overwrites it key by key, so binding
 * settings after a remote update would discard the remote values. The getters read the record at
 * each call, so a change shows at the next question. Of the remote values only sales_ses is parsed
 * on arrival; variants and the season list are stored as they come and judged when asked for.
 */
#include "Modules/Session/Runtime/Primary/TestABUtils.h"

#include "Core/Game/Analytics/RemoteConfiguration/IRemoteConfiguration.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/Engine/Log.h"

#include <charconv>

namespace Tamsel::Brovan::Session {
namespace {

using Core::Game::Utils::StringExtensions;
using Platform::Engine::Log;

constexpr std::string_view CONTROL_GROUP = "A";

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An empty text or " A" counts as active, since nothing is trimmed before the comparison.
bool IsNotControl(const std::string& variant) { return StringExtensions::ToUpper(variant) != CONTROL_GROUP; }

TestABUtils::RemoteConfig FromSettings(const TestABUtilsSettings& settings) {
    // Filled by position, so the order must match RemoteConfig's fields; four of them are strings,
    // and swapping two would still compile.
    return {settings.sales_ses, settings.builderux, settings.season, settings.post, settings.skip};
}

} // namespace

TestABUtils::RemoteConfig& TestABUtils::Shared() {
    // Built on first use from the defaults, so the getters have values even before BindSettings
    // runs.
    static RemoteConfig shared = FromSettings(TestABUtilsSettings{});
    return shared;
}

const TestABUtils::RemoteConfig& TestABUtils::Current() { return Shared(); }

void TestABUtils::BindSettings(const TestABUtilsSettings& settings) { Shared() = FromSettings(settings); }

int TestABUtils::MinSessionToShowSales() { return Shared().sales_ses; }

bool TestABUtils::IsSendToBuilderStoreActive() { return IsNotControl(Shared().builderux); }

bool TestABUtils::IsPostSeasonActive() { return IsNotControl(Shared().post); }

std::string TestABUtils::PostSeasonInappId() {
    return StringExtensions::ToUpper(Shared().post) == "C" ? "post_season_pack_b" : "post_season_pack";
}

bool TestABUtils::MustShowAdsToSkipBuildtime() { return IsNotControl(Shared().skip); }

int TestABUtils::GetSeasonDuration(std::string_view seasonId) {
    const std::size_t index = seasonId == "SEASON_01" ? 1 : 0;
    if (std::optional<int> days = SeasonListElement(Shared().season, index)) return *days;
    Log::Error("Wrong Season Duration in Test AB");
    return DEFAULT_SEASON_DURATION;
}

int TestABUtils::GetSeasonRequiredDaysPlayed(std::string_view seasonId) {
    const std::size_t index = seasonId == "SEASON_00" ? 2 : seasonId == "SEASON_01" ? 3 : 0;
    if (std::optional<int> days = SeasonListElement(Shared().season, index)) return *days;
    Log::Error("Wrong Season Required Days in Test AB");
    return DEFAULT_SEASON_REQUIRED_DAYS;
}

void TestABUtils::OnRemoteConfigLoaded(const Analytics::IRemoteConfiguration& remoteConfig) {
    Log::Info("#TestAB# Remote config data: " + remoteConfig.ContentAsText());
    Log::Info("#TestAB# TestAB Id: " + remoteConfig.TestId());
    Log::Info("#TestAB# TestAB Variant Id: " + remoteConfig.VariantId());

    RemoteConfig& shared = Shared();
    // The default goes in as text, so a missing key comes back as the current number and parses to
    // itself.
    const std::string sales = remoteConfig.GetValue("sales_ses", std::to_string(shared.sales_ses));
    if (std::optional<int> sessions = ParseWholeNumber(sales))
        shared.sales_ses = *sessions;
    else
        Log::Error("#TestAB# Remote value of sales_ses is not a whole number: \"" + sales + "\"; keeping " +
                   std::to_string(shared.sales_ses));
    shared.builderux = remoteConfig.GetValue("builderux", shared.builderux);
    shared.season = remoteConfig.GetValue("season", shared.season);
    shared.post = remoteConfig.GetValue("post", shared.post);
    shared.skip = remoteConfig.GetValue("skip", shared.skip);
}

// Each round drops one element and its comma from the front of the view. For "10,14,2,5" and index
// 2, "10," and "14," go and "2" is parsed; what follows is not looked at.
std::optional<int> TestABUtils::SeasonListElement(std::string_view list, std::size_t index) {
    for (std::size_t i = 0;; ++i) {
        const std::size_t comma = list.find(',');
        if (i == index) {
            // For the last element comma is npos, and substr then takes the whole rest.
            std::optional<int> value = ParseWholeNumber(list.substr(0, comma));
            if (value && *value > 0) return value;
            return std::nullopt;
        }
        if (comma == std::string_view::npos) return std::nullopt;
        list.remove_prefix(comma + 1);
    }
}

// A plus sign stays when a minus follows, so "+-4" is refused and not read as -4.
std::optional<int> TestABUtils::ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow sets error; "2.5" parses as 2 but leaves stop before end, so it is refused too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace Tamsel::Brovan::Session
