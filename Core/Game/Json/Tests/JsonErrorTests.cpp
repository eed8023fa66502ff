/*
 * Checks how reads, populates and writes fail: the kind of error, the path to the failing place
 * and a part of the message. A table of bad texts is read into a new SaveRoot; further tests cover
 * nesting depth, what a failed populate leaves behind, and types that are not registered as
 * subtypes. The expected values after a populate rest on the contents of MakeSampleSave(1), such
 * as 1250 gems and version 2.
 */
#include "Core/Frameworks/Clans/ClanMember.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Json/Tests/SampleSave.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Json;
using namespace Tamsel::Json::Samples;
using Kind = JsonError::Kind;

struct BadInput {
    const char* name;
    std::string text;
    Kind kind;
    // Empty for a syntax error, and for a failure at the root itself.
    const char* path;
    const char* message; // a part of the message
};

// The test library finds this by its argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class JsonBadInput : public ::testing::TestWithParam<BadInput> {
protected:
    Testing::JsonTestSystem system;
};

// Reading a new save root from bad text gives no value and an error that says what and where.
TEST_P(JsonBadInput, GivesAClearErrorAndNoValue) {
    const BadInput& c = GetParam();
    JsonResult<SaveRoot> read = system.json.DeserializeObject<SaveRoot>(c.text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().kind, c.kind);
    EXPECT_EQ(read.Error().path, c.path);
    EXPECT_NE(read.Error().message.find(c.message), std::string::npos) << read.Error().ToString();
}

// Balanced arrays with nothing inside: Deep(2) is "[[]]".
std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

// The number cases lie past a limit: 4294967296 is 2^32, -2147483649 is one below the lowest
// 32-bit integer, and 1e39 fits a double but not a float. 1e999 fits no double, so the parser
// itself refuses it and the error is Syntax with no path. Numbers may stand in strings, so "NaN"
// reaches the range check, even with a space before it. A key with a space is quoted in the path,
// as in slots['s 1']. The last argument names the tests, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadInput,
    ::testing::Values(
        BadInput{"truncated", R"({"timestamp": 5, "zones": {"Z1": {"level": 2)", Kind::Syntax, "",
                 "unexpected end of input"},
        BadInput{"empty", "", Kind::Syntax, "", "unexpected end of input"},
        BadInput{"html", "<html><body>502</body></html>", Kind::Syntax, "", "syntax error"},
        BadInput{"not_an_object", "[1,2]", Kind::Read, "", "expected an object, got an array"},
        BadInput{"text_for_int", R"({"timestamp":"soon"})", Kind::Read, "timestamp",
                 R"(expected a 32-bit integer, got the string "soon")"},
        BadInput{"object_for_int", R"({"cityLevel":{}})", Kind::Read, "cityLevel", "got an object"},
        BadInput{"fraction_for_int", R"({"version":1.5})", Kind::Read, "version", "got the number 1.5"},
        BadInput{"array_for_map", R"({"zones":[]})", Kind::Read, "zones", "expected an object, got an array"},
        BadInput{"null_for_int", R"({"gems":null})", Kind::Read, "gems", "got null"},
        BadInput{"huge_int", R"({"timestamp":4294967296})", Kind::Read, "timestamp",
                 "4294967296 is out of range for a 32-bit integer"},
        BadInput{"huge_negative_int", R"({"zones":{"Z":{"level":-2147483649}}})", Kind::Read, "zones.Z.level",
                 "-2147483649 is out of range"},
        BadInput{"huge_int_beyond_64_bits", R"({"version":1e30})", Kind::Read, "version", "out of range"},
        BadInput{"huge_int_in_text", R"({"gems":"99999999999"})", Kind::Read, "gems", "99999999999 is out of range"},
        BadInput{"huge_float", R"({"zones":{"Z":{"progress":1e39}}})", Kind::Read, "zones.Z.progress",
                 "out of range for a 32-bit float"},
        BadInput{"nan_float", R"({"zones":{"Z":{"progress":"NaN"}}})", Kind::Read, "zones.Z.progress",
                 "NaN is out of range for a 32-bit float"},
        BadInput{"nan_double", R"({"zones":{"Z":{"money":" NaN"}}})", Kind::Read, "zones.Z.money",
                 "NaN is out of range for a 64-bit float"},
        BadInput{"infinite_double", R"({"zones":{"Z":{"money":"-Infinity"}}})", Kind::Read, "zones.Z.money",
                 "-Infinity is out of range for a 64-bit float"},
        BadInput{"number_overflow", R"({"counters":{"a":1e999}})", Kind::Syntax, "", "number overflow"},
        BadInput{"deep_element", R"({"zones":{"Z":{"slots":{"s 1":{"documents":[1,"x"]}}}}})", Kind::Read,
                 "zones.Z.slots['s 1'].documents[1]", "expected a 32-bit integer"},
        BadInput{"bad_enum", R"({"zones":{"Z":{"slots":{"s":{"kind":"desk"}}}}})", Kind::Read, "zones.Z.slots.s.kind",
                 "expected a 32-bit integer"},
        BadInput{"unknown_type_name", R"({"activeBonus":{"$type":"Nope"}})", Kind::Read, "activeBonus.$type",
                 "\"Nope\" is not a known subtype of Tamsel::Json::Samples::BonusSave"},
        BadInput{"foreign_type_name", R"({"bonuses":[{"$type":"ClanMember"}]})", Kind::Read, "bonuses[0].$type",
                 "\"ClanMember\" is not a known subtype"},
        BadInput{"type_name_not_text", R"({"activeBonus":{"$type":5}})", Kind::Read, "activeBonus.$type",
                 "expected a type name"},
        BadInput{"date_as_text", R"({"lastSaleEnd":"2024-01-01"})", Kind::Read, "lastSaleEnd",
                 "Unexpected token parsing date. Expected Integer, got String."},
        BadInput{"vector_as_array", R"({"cameraOffset":[1,2]})", Kind::Read, "cameraOffset", "expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

// A type that nests itself: the read refuses to follow the text deeper than the limit.
struct TreeNode {
    // A vector may be declared of a type that is not complete yet, which lets the node hold its
    // own kind.
    std::vector<TreeNode> children;
    static void Describe(Members<TreeNode>& m) { m("c", &TreeNode::children); }
};

TEST(JsonBadInputDepth, NestingDeeperThanTheLimitIsAnError) {
    Testing::JsonTestSystem system;
    std::string text;
    // Each turn opens an object and an array, so the text nests 4000 deep; it is balanced, so that
    // the depth alone is at fault.
    for (int i = 0; i < 2000; ++i) text += R"({"c":[)";
    for (int i = 0; i < 2000; ++i) text += "]}";
    auto read = system.json.DeserializeObject<TreeNode>(text);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().message.find("nested deeper than"), std::string::npos);
    EXPECT_FALSE(system.json.DeserializeObject<std::vector<int>>(Deep(100000))); // a deep text that fits nothing
}

// PopulateObject applies the members before a failure, in the order of the text, and nothing of the
// failing member; a text that is no JSON changes nothing at all.
TEST(JsonBadInputPopulate, LeavesTheMembersReadBeforeTheFailureAndNothingOfTheFailingOne) {
    Testing::JsonTestSystem system;
    SaveRoot root = MakeSampleSave(1);
    std::vector<int> heard;
    // Subscribing reports the present value at once, so heard starts with 1250.
    auto subscription = root.gems.Subscribe([&heard](const int& v) { heard.push_back(v); });
    const std::string before = *system.json.SerializeObject(root);

    // The closing brace is missing. The text is parsed whole first, so even the timestamp before
    // the break is not applied.
    EXPECT_EQ(system.json.PopulateObject(R"({"timestamp":7,"gems":99)", root).Error().kind, Kind::Syntax);
    EXPECT_EQ(*system.json.SerializeObject(root), before);

    // The {} in the queue is no string, so reading stops there: the timestamp before it is kept,
    // while gems and version are never reached.
    JsonStatus status = system.json.PopulateObject(
        R"({"timestamp":7,"zones":{"ZONE_0":{"level":4,"queue":["a",{}],"money":1}},"gems":4294967296,"version":9})",
        root);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().path, "zones.ZONE_0.queue[1]");
    EXPECT_EQ(root.timestamp, 7);
    // The zone entry was being read as a new value when it failed: the held entry is as it was.
    EXPECT_EQ(root.zones.at("ZONE_0").level, 1);
    EXPECT_EQ(root.zones.at("ZONE_0").queue.size(), 3u);
    EXPECT_EQ(root.version, 2);

    // The integer is read and checked before SetValue is called, so a failing gems neither changes
    // the value nor tells the subscriber.
    status = system.json.PopulateObject(R"({"cityLevel":8,"gems":4294967296,"version":9})", root);
    ASSERT_FALSE(status);
    EXPECT_EQ(root.cityLevel, 8);
    EXPECT_EQ(root.gems.Value(), 1250);
    EXPECT_EQ(heard, (std::vector<int>{1250}));
    EXPECT_EQ(root.version, 2);

    // A lone number is valid JSON, but it has no members to populate from.
    EXPECT_FALSE(system.json.PopulateObject("5", root));
}

TEST(JsonBadInputTypes, DeserializeByRuntimeTypeAcceptsOnlyTheBaseOrItsRegisteredSubtypes) {
    Testing::JsonTestSystem system;
    // The runtime type chooses the object made, while the result is still held as the declared
    // base; hence the two dereferences and the cast.
    auto timed = system.json.DeserializeObject<BonusSave>(typeid(TimedBonusSave), R"({"id":"t","ends_at":5})");
    ASSERT_TRUE(timed) << timed.Error().ToString();
    EXPECT_EQ(static_cast<TimedBonusSave&>(**timed).endsAt, Seconds(std::chrono::seconds(5)));
    EXPECT_TRUE(system.json.DeserializeObject<BonusSave>(typeid(BonusSave), "{}"));
    EXPECT_FALSE(system.json.DeserializeObject<BonusSave>(typeid(Tamsel::Frameworks::Clans::ClanMember), "{}"));
}

// A subtype nobody registered has no name to be written under.
struct UnregisteredBonus : BonusSave {
    static void Describe(Members<UnregisteredBonus>& m) { m.Base<BonusSave>(); }
};

TEST(JsonBadInputTypes, WritingAnUnregisteredSubtypeIsAnError) {
    Testing::JsonTestSystem system;
    // Declared as the base on purpose: the object's type then differs from the declared one, which
    // is when a type name has to be written.
    std::unique_ptr<BonusSave> value = std::make_unique<UnregisteredBonus>();
    auto text = system.json.SerializeObject(value);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.Error().kind, Kind::Write);
    EXPECT_NE(text.Error().message.find("is not registered as a JSON subtype"), std::string::npos);
}

} // namespace
