/*
 * Checks how records are filled from JSON text. A text is parsed into a Document, ReadRecord walks
 * the fields that the record's DescribeFields names, and the outcome is a filled record or an
 * error text that says where the fault is. The small records here cover numbers, enums, vectors,
 * maps, nested records, a rule across fields and a scene reference. Three of the tests go through
 * the Read helper, which reports parse faults and field faults through the same string; the
 * reference test drives Document and ReadContext itself.
 */
#include "Platform/Fields/Document.h"
#include "Platform/Fields/Fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Platform::Fields;

enum class Mode { Fast, Slow };
// The argument's value is unused; its type selects this overload for Mode. The order of the pairs
// is the order in which messages list the names: "expected one of FAST, SLOW".
const EnumNames<Mode>& EnumFieldNames(Mode) {
    static const EnumNames<Mode> names{{Mode::Fast, "FAST"}, {Mode::Slow, "SLOW"}};
    return names;
}

// The element type of Spawner::waves, so its rules are also exercised one level down, with places
// such as "waves[0].count". The name must be given and not be empty; a missing count stays 1.
struct Wave {
    std::string name;
    int count = 1;

    static void DescribeFields(Fields<Wave>& f) {
        f("name", &Wave::name).Required().NotEmpty();
        f("count", &Wave::count).Range(1, 100);
    }
};

// The defaults of interval (2.5) and level (3) are not zero, so a reader that cleared absent
// fields would fail the test of "{}".
struct Spawner {
    float interval = 2.5f;
    std::uint8_t level = 3;
    bool enabled = true;
    Mode mode = Mode::Fast;
    glm::vec3 origin{0.0f};
    Platform::Engine::Color32 tint;
    std::vector<Wave> waves;
    float low = 0.0f;
    float high = 1.0f;

    static void DescribeFields(Fields<Spawner>& f) {
        f("interval", &Spawner::interval).Positive();
        f("level", &Spawner::level);
        f("enabled", &Spawner::enabled);
        f("mode", &Spawner::mode);
        f("origin", &Spawner::origin);
        f("tint", &Spawner::tint);
        f("waves", &Spawner::waves);
        f("low", &Spawner::low);
        f("high", &Spawner::high);
        // Compares two fields, which a rule on a single field cannot do. The message comes out
        // without a field name in front, as the case with low 2 and high 1 expects; equal values
        // pass.
        f.Check([](const Spawner& s) -> std::optional<std::string> {
            if (s.low > s.high) return "low must not exceed high";
            return std::nullopt;
        });
    }
};

// The record read from the text, or the error.
template <class R = Spawner>
std::optional<R> Read(const std::string& text, std::string& error) {
    // Must stay alive until ReadRecord is done, because Root() is a view into it. The record
    // returned holds its own values and does not need it.
    std::optional<Document> document = Document::Parse(text, error);
    if (!document) return std::nullopt;
    ReadContext context;
    R record;
    if (!ReadRecord(record, document->Root(), context)) {
        error = context.error();
        return std::nullopt;
    }
    return record;
}

TEST(Fields, AbsentKeysKeepTheDefaultsAndPresentOnesAreRead) {
    std::string error;
    auto empty = Read("{}", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_FLOAT_EQ(empty->interval, 2.5f);
    EXPECT_EQ(empty->level, 3);

    // The key starting with "//" names no field and is still accepted, while other unknown keys
    // are refused. 255 is the largest level an 8-bit field holds, and the first wave leaves out
    // count to show the default inside a nested record.
    auto full = Read(R"({"// note": "comments are skipped", "interval": 4, "level": 255, "enabled": false,
        "mode": "SLOW", "origin": [1, 2.5, -3], "tint": [10, 20, 30, 40],
        "waves": [{"name": "first"}, {"name": "second", "count": 7}]})",
                     error);
    ASSERT_TRUE(full) << error;
    EXPECT_FLOAT_EQ(full->interval, 4.0f);
    EXPECT_EQ(full->level, 255);
    EXPECT_FALSE(full->enabled);
    EXPECT_EQ(full->mode, Mode::Slow);
    EXPECT_EQ(full->origin, glm::vec3(1.0f, 2.5f, -3.0f));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(full->tint, (Platform::Engine::Color32{10, 20, 30, 40}));
    ASSERT_EQ(full->waves.size(), 2u);
    EXPECT_EQ(full->waves[0].count, 1);
    EXPECT_EQ(full->waves[1].count, 7);
}

TEST(Fields, EveryFaultIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is paired with a part of the message it must give. Several values sit just past a
    // limit: 0 where the number must be above 0, 256 for an 8-bit field, 101 where 100 is the
    // most. The last three texts already fail in Document::Parse, before a field is looked at;
    // column 16 is the closing brace after the stray comma.
    const Case cases[] = {
        {R"({"intervall": 1})", "unknown field 'intervall'"},
        {R"({"interval": "fast"})", "interval: expected a number, got a text (\"fast\")"},
        {R"({"interval": 0})", "interval: must be above 0, got 0"},
        {R"({"level": 256})", "level: the number 256 does not fit: it must be from 0 to 255"},
        {R"({"level": 2.5})", "level: expected a whole number, got the number 2.5"},
        {R"({"enabled": 1})", "enabled: expected true or false, got the number 1"},
        {R"({"mode": "MEDIUM"})", "mode: unknown value \"MEDIUM\"; expected one of FAST, SLOW"},
        {R"({"origin": [1, 2]})", "origin: expected an array of 3 values, got 2"},
        {R"({"tint": [0, 0, 0, 300]})", "tint[3]: the number 300 does not fit: it must be from 0 to 255"},
        {R"({"waves": [{"name": "a"}, {"count": 2}]})", "waves[1]: missing field 'name'"},
        {R"({"waves": [{"name": ""}]})", "waves[0].name: must not be empty"},
        {R"({"waves": [{"name": "a", "count": 101}]})", "waves[0].count: must be at most 100, got 101"},
        {R"({"waves": {"name": "a"}})", "waves: expected an array, got an object"},
        {R"({"low": 2, "high": 1})", "low must not exceed high"},
        {R"([1, 2])", "expected an object, got an array"},
        {R"({"interval": 1, "interval": 2})", "the key 'interval' is written twice in one object"},
        {R"({"interval": 1,})", "line 1, column 16: syntax error"},
        {R"({"interval": 8e631})", "number overflow parsing '8e631'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Read(c.text, error)) << c.text;
        // Searches for the expected part instead of comparing whole texts, so wording that the
        // JSON library adds around it does not matter.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
    }
}

// Both keys of byMode have a default, so a text that gives one of them shows whether the other
// survives.
struct Addresses {
    std::map<Mode, std::string> byMode = {{Mode::Fast, "fast-default"}, {Mode::Slow, "slow-default"}};
    std::map<std::string, int> counts;
    static void DescribeFields(Fields<Addresses>& f) {
        f("byMode", &Addresses::byMode);
        f("counts", &Addresses::counts);
    }
};

TEST(Fields, MapsAreObjectsWhoseEntriesReplaceTheDefaultsOfTheirKeys) {
    const auto read = Read<Addresses>;
    std::string error;
    auto addresses = read(R"({"byMode": {"SLOW": "slow"}, "counts": {"a": 1, "b": 2}})", error);
    ASSERT_TRUE(addresses) << error;
    EXPECT_EQ(addresses->byMode, (std::map<Mode, std::string>{{Mode::Fast, "fast-default"}, {Mode::Slow, "slow"}}));
    EXPECT_EQ(addresses->counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // A fault in a map entry is placed by its key after a dot, as in "counts.a", where an array
    // element would have its index in brackets.
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"byMode": {"MEDIUM": "x"}})", "byMode.MEDIUM: unknown key; expected one of FAST, SLOW"},
             {R"({"byMode": ["x"]})", "byMode: expected an object, got an array"},
             {R"({"counts": {"a": "x"}})", "counts.a: expected a whole number"}}) {
        EXPECT_FALSE(read(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << "\n  got: " << error;
    }
}

struct Holder {
    Platform::Engine::Ref<Platform::Engine::SceneObject> target;
    static void DescribeFields(Fields<Holder>& f) { f("target", &Holder::target); }
};

// The context is made with nothing to receive references, so a text that names an object is
// refused, while null passes because it asks for nothing to be resolved.
TEST(Fields, ReferencesAreRefusedWhereNothingResolvesThem) {
    std::string error;
    auto document = Document::Parse(R"({"target": "Root/Child"})", error);
    ASSERT_TRUE(document);
    ReadContext context;
    Holder holder;
    EXPECT_FALSE(ReadRecord(holder, document->Root(), context));
    EXPECT_EQ(context.error(), "target: references to scene objects are not allowed here");

    auto nullTarget = Document::Parse(R"({"target": null})", error);
    // A new context, since the first one already carries the error of the refused text.
    ReadContext again;
    EXPECT_TRUE(ReadRecord(holder, nullTarget->Root(), again)) << "null is an empty reference";
}

} // namespace
