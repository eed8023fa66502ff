/*
 * Checks the JSON system by writing values to exact text, reading text into typed values and
 * comparing the results. The fixture holds one system and two helpers, Write and Read, which turn
 * an error into a test failure and go on with an empty string or a default value. Tests that
 * expect an error call the system directly, since the helpers would report it. Small records
 * declared beside their tests list their keys in a static Describe, while the full save comes from
 * MakeSampleSave, whose computed numbers are repeated here as literals.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Json/Tests/SampleSave.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace Tamsel::Json;
using namespace Tamsel::Json::Samples;
using namespace std::chrono_literals;

// GoogleTest builds a fresh fixture for each test, so no test sees a system that another has used.
class JsonRoundTrip : public ::testing::Test {
protected:
    std::string Write(const auto& value) {
        auto text = system.json.SerializeObject(value);
        // The streamed message is evaluated only when the expectation fails, so Error() is not
        // called on a successful result.
        EXPECT_TRUE(text) << text.Error().ToString();
        return text ? *text : std::string();
    }
    template <class T>
    T Read(const std::string& text) {
        auto value = system.json.DeserializeObject<T>(text);
        EXPECT_TRUE(value) << value.Error().ToString();
        // Moved out, not copied, because SaveRoot holds unique_ptrs and cannot be copied. The
        // failure branch needs T to be default-constructible.
        return value ? std::move(value).Value() : T{};
    }

    Testing::JsonTestSystem system;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Restarting one character after each hit counts overlapping matches too, and the search ends
    // once find returns npos.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(JsonRoundTrip, ARecordIsWrittenCompactlyByItsKeysInOrder) {
    ZoneSave zone;
    zone.id = "Z1";
    zone.level = 3;
    zone.progress = 0.1f;
    zone.money = 2.0;
    zone.position = glm::vec3(1.5f, 0.0f, -2.0f);
    zone.builtAt = Seconds(86400s);
    zone.queue = {"A"};
    // A whole double keeps its fraction (2.0) while the date is a bare integer, and the untouched
    // slots map is written as {} instead of being left out.
    EXPECT_EQ(Write(zone), R"({"id":"Z1","level":3,"progress":0.1,"money":2.0,)"
                           R"("position":{"x":1.5,"y":0.0,"z":-2.0},"built_at":86400,"slots":{},"queue":["A"]})");
}

TEST_F(JsonRoundTrip, ASaveRootReadsBackAsItWasAndWritesTheSameText) {
    SaveRoot root = MakeSampleSave(3);
    root.bonuses.push_back(std::make_unique<BonusSave>()); // the declared type itself: no type name
    root.bonuses.back()->id = "PLAIN";
    const std::string text = Write(root);

    SaveRoot back = Read<SaveRoot>(text);
    // A member lost or changed by the read would make the second text differ. A member missing
    // from both texts would not, so the checks below compare values as well.
    EXPECT_EQ(Write(back), text);
    EXPECT_EQ(back.gems.Value(), 1250);
    EXPECT_EQ(back.nick.Value(), root.nick.Value());
    ASSERT_EQ(back.zones.size(), 3u);
    const ZoneSave& z2 = back.zones.at("ZONE_2");
    // For zone 2 the sample adds 3600 * 2 = 7200 seconds; its position is (1.5 * 2, 0, -2.25 * 2).
    EXPECT_EQ(z2.builtAt, Seconds(std::chrono::seconds(1690000000 + 7200)));
    EXPECT_EQ(z2.position, glm::vec3(3.0f, 0.0f, -4.5f));
    EXPECT_FLOAT_EQ(z2.progress, 0.2f);
    ASSERT_EQ(z2.slots.size(), 12u);
    EXPECT_EQ(z2.slots.begin()->first, "slot_0");
    // Slot 5 has kind 5 % 3 = 2, Shelf. Even slots have an occupant, numbered 2 * 12 + 4 = 28 for
    // slot 4 of zone 2; odd ones have none.
    EXPECT_EQ(z2.slots.at("slot_5").kind, SlotKind::Shelf);
    EXPECT_EQ(z2.slots.at("slot_4").occupant, "LAWYER_28");
    EXPECT_FALSE(z2.slots.at("slot_5").occupant.has_value());
    EXPECT_EQ(back.lastSaleEnd, root.lastSaleEnd);

    // Subtypes come back as themselves; the type name is written on those objects only.
    ASSERT_EQ(back.bonuses.size(), 4u);
    // Index 1 is the bonus of zone 1, which ends at 1700003600 + 1.
    auto* timed = dynamic_cast<TimedBonusSave*>(back.bonuses[1].get());
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->endsAt, Seconds(std::chrono::seconds(1700003601)));
    const BonusSave& plain = *back.bonuses[3];
    // typeid of a polymorphic reference gives the dynamic type, so a subtype would fail here,
    // where a dynamic_cast to BonusSave would accept it.
    EXPECT_EQ(typeid(plain), typeid(BonusSave));
    auto* capped = dynamic_cast<CappedBonusSave*>(back.activeBonus.get());
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->cap, 40);
    EXPECT_EQ(Occurrences(text, R"("$type":"TimedBonus")"), 3u);
    EXPECT_EQ(Occurrences(text, R"("$type":"CappedBonus")"), 1u);
    // Three timed and one capped name make up all four, so the plain bonus carries none.
    EXPECT_EQ(Occurrences(text, R"("$type")"), 4u);
}

TEST_F(JsonRoundTrip, TheTypeNameComesFirstAndOnlyWhereTheDeclaredTypeDiffers) {
    // Both members point to the same dynamic type, so only the declared pointer type can explain
    // the difference in the text.
    struct Holder {
        std::unique_ptr<BonusSave> asBase;
        std::unique_ptr<TimedBonusSave> asItself;
        static void Describe(Members<Holder>& m) {
            m("asBase", &Holder::asBase);
            m("asItself", &Holder::asItself);
        }
    };
    Holder holder;
    holder.asBase = std::make_unique<TimedBonusSave>();
    holder.asItself = std::make_unique<TimedBonusSave>();
    EXPECT_EQ(Write(holder), R"({"asBase":{"$type":"TimedBonus","id":"","factor":1.0,"ends_at":0},)"
                             R"("asItself":{"id":"","factor":1.0,"ends_at":0}})");
}

// Every float is written as the shortest text that reads back to the same bits.
TEST_F(JsonRoundTrip, FloatsAreWrittenShortAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // The smallest subnormal is about 1.4e-45, yet 1e-45 is enough because that is its nearest
    // float. For the halfway case, parsing to double and then narrowing would round a second time
    // and could land on the wrong neighbour.
    const Case cases[] = {
        {0.1f, "0.1"},
        {2.0f, "2.0"},
        {-0.0f, "-0.0"},
        {1e20f, "1e+20"},
        {FLT_MAX, "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {7.038531e-26f, "7.038531e-26"}, // its text reads as a double exactly halfway between two floats
    };
    for (const Case& c : cases) {
        std::vector<float> one{c.value};
        std::string text = Write(one);
        EXPECT_EQ(text, "[" + std::string(c.text) + "]");
        float back = Read<std::vector<float>>(text).at(0);
        // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text;
    }
}

// A number that is not finite has no meaning in a record or a row: it is neither written nor read.
TEST_F(JsonRoundTrip, NumbersThatAreNotFiniteAreNeitherWrittenNorRead) {
    for (const double value : {static_cast<double>(NAN), HUGE_VAL, -HUGE_VAL}) {
        // The finite 1.0 comes first to show that one bad element fails the whole write.
        EXPECT_FALSE(system.json.SerializeObject(std::vector<double>{1.0, value})) << value;
        EXPECT_FALSE(system.json.SerializeObject(std::vector<float>{static_cast<float>(value)})) << value;
    }
    // The names are quoted, so the text is valid JSON and it is the value that is refused, not the
    // syntax.
    for (const char* text : {R"(["NaN"])", R"(["Infinity"])", R"(["-Infinity"])"}) {
        EXPECT_FALSE(system.json.DeserializeObject<std::vector<double>>(text)) << text;
        EXPECT_FALSE(system.json.DeserializeObject<std::vector<float>>(text)) << text;
    }
}

TEST_F(JsonRoundTrip, InsertionOrderedMapsKeepTheOrderOfTheirKeys) {
    OrderedMap<std::string, int> map;
    map["b"] = 1;
    map["a"] = 2;
    map["c"] = 3;
    map["a"] = 4; // keeps its place
    EXPECT_EQ(Write(map), R"({"b":1,"a":4,"c":3})");
    map.erase("b");
    map["b"] = 5; // back in, last
    EXPECT_EQ(Write(map), R"({"a":4,"c":3,"b":5})");

    ZoneSave zone;
    zone.id = "Z";
    OrderedMap<std::string, ZoneSave> zones;
    // std::move is only a cast, so the key still refers to the string inside zone when the call
    // starts. The map must take its copy of the key before it moves the value, or the entry would
    // land under a moved-from string.
    zones.insert_or_assign(zone.id, std::move(zone)); // the key is a member of the value moved in
    EXPECT_TRUE(zones.contains("Z"));

    auto back = Read<OrderedMap<std::string, int>>(R"({"z":1,"y":2,"x":3})");
    std::vector<std::string> keys;
    for (const auto& [k, v] : back) keys.push_back(k);
    // The keys are given in descending order, so a map that sorted them would fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "y", "x"}));

    // A key the text repeats takes its last value in its first place.
    auto repeated = Read<OrderedMap<std::string, int>>(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(repeated, (OrderedMap<std::string, int>{{"a", 3}, {"b", 2}}));
}

TEST_F(JsonRoundTrip, IntegerKeysAreDecimalText) {
    std::map<int, std::string> byNumber{{-3, "a"}, {12, "b"}};
    EXPECT_EQ(Write(byNumber), R"({"-3":"a","12":"b"})");
    EXPECT_EQ(Read<decltype(byNumber)>(R"({"7":"x"})").at(7), "x");
}

struct Dated {
    // Finer than the whole seconds of the text, so that there is a fraction to cut off.
    std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds> at{};
    std::optional<Seconds> maybe;
    static void Describe(Members<Dated>& m) {
        m("at", &Dated::at);
        m("maybe", &Dated::maybe);
    }
};

TEST_F(JsonRoundTrip, DatesAreWholeUnixSecondsTruncated) {
    struct Case {
        std::chrono::milliseconds sinceEpoch;
        const char* text; // null: the write fails
    };
    // 1900 ms gives 1, where rounding would give 2. -500 ms would truncate to 0, so the sign has
    // to be tested before the fraction is dropped.
    const Case cases[] = {{0ms, "0"}, {1900ms, "1"}, {86400000ms, "86400"}, {-1000ms, nullptr}, {-500ms, nullptr}};
    for (const Case& c : cases) {
        Dated d;
        d.at = decltype(d.at)(c.sinceEpoch);
        auto text = system.json.SerializeObject(d);
        if (c.text) {
            EXPECT_EQ(*text, std::string(R"({"at":)") + c.text + R"(,"maybe":null})");
        } else {
            ASSERT_FALSE(text);
            EXPECT_EQ(text.Error().message, "Unix epoc starts January 1st, 1970");
            // The path names the JSON key of the member that failed.
            EXPECT_EQ(text.Error().path, "at");
        }
    }
    Dated back = Read<Dated>(R"({"at":86400,"maybe":60})");
    // 86400 seconds are exactly one day, hence January 2nd; floor brings the millisecond value to
    // whole days for the comparison.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(back.at), std::chrono::sys_days(std::chrono::year(1970) / 1 / 2));
    EXPECT_EQ(back.maybe, Seconds(60s));
}

TEST_F(JsonRoundTrip, ADateIsReadFromAnIntegerTokenOnly) {
    // Even 86400.0, a whole number, is refused: the kind of token counts, not its value.
    const std::pair<const char*, const char*> cases[] = {{R"({"at":"86400"})", "String"},
                                                         {R"({"at":86400.0})", "Float"},
                                                         {R"({"at":null})", "Null"},
                                                         {R"({"at":true})", "Boolean"}};
    for (const auto& [text, token] : cases) {
        auto read = system.json.DeserializeObject<Dated>(text);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.Error().message,
                  std::string("Unexpected token parsing date. Expected Integer, got ") + token + ".");
    }
    // Null is an error for the plain date above but empties an optional one.
    EXPECT_FALSE(Read<Dated>(R"({"maybe":null})").maybe.has_value());
}

TEST_F(JsonRoundTrip, VectorsAreObjectsReadByMemberName) {
    EXPECT_EQ(Write(glm::vec2(1.0f, -0.5f)), R"({"x":1.0,"y":-0.5})");
    // Keys may come in any order, integers are accepted for floats, the unknown magnitude is
    // skipped and the missing y stays 0.
    EXPECT_EQ(Read<glm::vec3>(R"({"z":3,"x":1,"magnitude":9})"), glm::vec3(1.0f, 0.0f, 3.0f));
}

struct Protected {
    Platform::WrappedValue<int> count{5};
    Platform::WrappedValue<float> rate{0.5f};
    Platform::WrappedValue<bool> on{true};
    Platform::WrappedValue<std::string> label{"t"};
    std::optional<Platform::WrappedValue<int>> maybe;
    static void Describe(Members<Protected>& m) {
        m("count", &Protected::count);
        m("rate", &Protected::rate);
        m("on", &Protected::on);
        m("label", &Protected::label);
        m("maybe", &Protected::maybe);
    }
};

TEST_F(JsonRoundTrip, WrappedValuesAreTheirInvariantTextAndTheOptionalFormReadsAPresentValue) {
    // Numbers and booleans are written as quoted strings, with True capitalised; an empty optional
    // is a bare null.
    EXPECT_EQ(Write(Protected{}), R"({"count":"5","rate":"0.5","on":"True","label":"t","maybe":null})");
    // Reading is looser than writing: rate is a bare number here and false is in lower case.
    Protected back = Read<Protected>(R"({"count":"12","rate":2.25,"on":"false","maybe":"7"})");
    EXPECT_EQ(back.count.Value(), 12);
    EXPECT_EQ(back.rate.Value(), 2.25f);
    EXPECT_FALSE(back.on.Value());
    ASSERT_TRUE(back.maybe.has_value());
    EXPECT_EQ(back.maybe->Value(), 7);
}

TEST_F(JsonRoundTrip, RuleArraysArePlainArrays) {
    tamsel::RuleArray array{nullptr, true, std::int64_t{5}, 0.5, std::string("x")};
    EXPECT_EQ(Write(array), R"([null,true,5,0.5,"x"])");
    EXPECT_EQ(Read<tamsel::RuleArray>(R"([null,true,5,0.5,"x"])"), array);
    // An object inside the array fails the whole read, although the element before it is fine.
    EXPECT_FALSE(system.json.DeserializeObject<tamsel::RuleArray>(R"([1,{"a":2}])"));
}

TEST_F(JsonRoundTrip, StringsAreEscapedAndInvalidBytesReplaced) {
    EXPECT_EQ(Write(std::string("a\"b\\c\n\x01")), R"("a\"b\\c\n\u0001")");
    // The byte FF never occurs in UTF-8, so it becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(Write(std::string("ok\xFF")), "\"ok\xEF\xBF\xBD\"");
    EXPECT_EQ(Read<std::string>(R"("\u00d1")"), "\xC3\x91");
}

} // namespace
