/*
 * Checks how a geo-IP reply is read onto a record with placeholder values, and written back.
 * PopulateObject fills an existing object, so fields the reply leaves out keep what they held.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Server/GeoIpResult.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tamsel::Core::GeoIpResult;

TEST(GeoIpResult, ANewRecordHasNoCountryUntilAReplyIsReadOntoIt) {
    GeoIpResult fresh;
    // The country fields start as real strings, so having a value does not mean that the country
    // is known; the city starts empty.
    EXPECT_EQ(fresh.geoplugin_countryCode, "ND");
    EXPECT_EQ(fresh.geoplugin_countryName, "No disp");
    EXPECT_EQ(fresh.geoplugin_continentCode, "ND");
    EXPECT_FALSE(fresh.geoplugin_city);
    EXPECT_FALSE(fresh.geoplugin_currencyConverter);

    Tamsel::Json::Testing::JsonTestSystem system;
    GeoIpResult reply;
    // Covers an explicit null, which leaves the region empty, and an unknown key, which is
    // ignored. The latitude is text and stays "39.47" through the round trip below.
    auto status = system.json.PopulateObject(
        R"({"geoplugin_request":"203.0.113.7","geoplugin_status":"200","geoplugin_city":"Valencia",
            "geoplugin_countryCode":"ES","geoplugin_countryName":"Spain","geoplugin_continentCode":"EU",
            "geoplugin_latitude":"39.47","geoplugin_currencySymbol_UTF8":"€","geoplugin_region":null,
            "geoplugin_unknown":"ignored"})",
        reply);
    ASSERT_TRUE(status) << status.Error().ToString();
    EXPECT_EQ(reply.geoplugin_countryCode, "ES");
    EXPECT_EQ(reply.geoplugin_countryName, "Spain");
    EXPECT_EQ(reply.geoplugin_city, "Valencia");
    EXPECT_EQ(reply.geoplugin_currencySymbol_UTF8, "€");
    EXPECT_FALSE(reply.geoplugin_region);
    EXPECT_FALSE(reply.geoplugin_regionName) << "what the reply leaves out stays null";

    auto text = system.json.SerializeObject(reply);
    ASSERT_TRUE(text);
    auto again = system.json.DeserializeObject<GeoIpResult>(*text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->geoplugin_countryCode, "ES");
    EXPECT_EQ(again->geoplugin_latitude, "39.47");
    EXPECT_NE(text->find("\"geoplugin_currencySymbol_UTF8\""), std::string::npos) << "keys are the member names";
}

TEST(GeoIpResult, AReplyThatIsNoJsonIsAnErrorAndChangesNothing) {
    Tamsel::Json::Testing::JsonTestSystem system;
    GeoIpResult reply;
    EXPECT_FALSE(system.json.PopulateObject("<html>502 Bad Gateway</html>", reply));
    // The country stands complete before the text breaks off, yet "FR" must not reach the record:
    // a failed read applies nothing.
    EXPECT_FALSE(system.json.PopulateObject(R"({"geoplugin_countryCode": "FR", )", reply));
    EXPECT_EQ(reply.geoplugin_countryCode, "ND");
}

} // namespace
