/*
 * Ties the five keys to their members and adds the rules a settings text must meet. The season
 * check calls the same SeasonListElement as the getters, so a list accepted here does not send
 * them to their defaults.
 */
#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"

#include "Modules/Session/Runtime/Primary/TestABUtils.h"

#include <optional>
#include <string>

namespace Tamsel::Brovan::Session {

void TestABUtilsSettings::DescribeFields(Platform::Fields::Fields<TestABUtilsSettings>& f) {
    f("sales_ses", &TestABUtilsSettings::sales_ses).Min(0);
    f("builderux", &TestABUtilsSettings::builderux);
    f("season", &TestABUtilsSettings::season);
    f("post", &TestABUtilsSettings::post);
    f("skip", &TestABUtilsSettings::skip);
    f.Check([](const TestABUtilsSettings& s) -> std::optional<std::string> {
        // "7,7,3" fails at index 3; a fifth element would pass unread.
        for (std::size_t index = 0; index < TestABUtils::SEASON_LIST_SIZE; ++index)
            if (!TestABUtils::SeasonListElement(s.season, index))
                return "season: expected " + std::to_string(TestABUtils::SEASON_LIST_SIZE) +
                       " whole numbers above 0 separated by commas, got \"" + s.season + "\"";
        return std::nullopt;
    });
}

} // namespace Tamsel::Brovan::Session
