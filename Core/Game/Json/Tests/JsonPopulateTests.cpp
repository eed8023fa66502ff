/*
 * Checks what populating does to objects that already hold values. The first tests send texts
 * through one Model whose members carry different rules and compare what is kept, filled in place,
 * replaced or cleared. Later ones cover the NotNegative rule, members reached through functions,
 * PopulateDictionary, and objects held by plain pointer. Addresses taken beforehand show whether
 * an object was reused, and subscriptions show whether a reactive value kept its identity; a
 * subscriber hears the present value first, so the heard lists begin with it.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Json/Tests/SampleSave.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace {

using namespace Tamsel::Json;
using namespace Tamsel::Json::Samples;

// A server-filled model: nested records, reactive values, pointers and maps under each rule.
struct Model {
    ZoneSave hq;
    Reactive<int> gems;
    std::unique_ptr<BonusSave> bonus;
    std::unique_ptr<BonusSave> replacedBonus;
    OrderedMap<std::string, ZoneSave> merged;
    OrderedMap<std::string, ZoneSave> replaced;
    // Starts with a value, as does its neighbour below, so that a null that is stored can be told
    // from one that is ignored.
    std::optional<std::string> keptOnNull = "kept";
    std::optional<std::string> clearedOnNull = "cleared";
    std::string text = "text";
    std::vector<int> list{1, 2};

    static void Describe(Members<Model>& m) {
        m("hq", &Model::hq);
        m("gems", &Model::gems);
        m("bonus", &Model::bonus);
        m("replacedBonus", &Model::replacedBonus, Replace);
        m("merged", &Model::merged);
        // The rules combine: an object in the text replaces the whole map, but a null leaves it
        // alone.
        m("replaced", &Model::replaced, Replace | IgnoreNull);
        m("keptOnNull", &Model::keptOnNull, IgnoreNull);
        m("clearedOnNull", &Model::clearedOnNull);
        m("text", &Model::text);
        m("list", &Model::list);
    }
};

class JsonPopulate : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, so the test that called it carries on with its own
    // checks.
    void Populate(const std::string& text) {
        JsonStatus status = system.json.PopulateObject(text, model);
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    Testing::JsonTestSystem system;
    Model model;
};

TEST_F(JsonPopulate, MembersTheTextDoesNotNameKeepTheirValuesAndNestedRecordsAreFilledInPlace) {
    model.hq.id = "HQ";
    model.hq.level = 2;
    model.text = "before";
    Populate(R"({"hq":{"level":5}})");
    EXPECT_EQ(model.hq.id, "HQ");
    EXPECT_EQ(model.hq.level, 5);
    EXPECT_EQ(model.text, "before");
}

TEST_F(JsonPopulate, AReactiveValueKeepsItsIdentityAndTellsItsSubscribersOncePerChange) {
    std::vector<int> heard;
    auto subscription = model.gems.Subscribe([&heard](const int& v) { heard.push_back(v); });
    Populate(R"({"gems":50})");
    // The same value again: nothing is sent, so 50 is heard once.
    Populate(R"({"gems":50})");
    EXPECT_EQ(model.gems.Value(), 50);
    EXPECT_EQ(heard, (std::vector<int>{0, 50}));
}

TEST_F(JsonPopulate, APointerIsReusedUnlessTheRuleOrTheTypeNameSaysOtherwise) {
    auto timed = std::make_unique<TimedBonusSave>();
    timed->id = "T";
    // Taken before the move, to tell later whether the same object is still held.
    BonusSave* held = timed.get();
    model.bonus = std::move(timed);
    model.replacedBonus = std::make_unique<BonusSave>();
    BonusSave* replacedHeld = model.replacedBonus.get();

    // No type name: the held object is filled by its actual type.
    Populate(R"({"bonus":{"factor":2,"ends_at":60},"replacedBonus":{"factor":3}})");
    EXPECT_EQ(model.bonus.get(), held);
    EXPECT_EQ(model.bonus->id, "T");
    EXPECT_EQ(static_cast<TimedBonusSave&>(*model.bonus).endsAt, Seconds(std::chrono::seconds(60)));
    EXPECT_NE(model.replacedBonus.get(), replacedHeld);
    EXPECT_EQ(model.replacedBonus->factor, 3.0f);

    // The held object's own type name: still the same object. Another type: a new object of it.
    Populate(R"({"bonus":{"$type":"TimedBonus","factor":4}})");
    EXPECT_EQ(model.bonus.get(), held);
    EXPECT_EQ(model.bonus->factor, 4.0f);
    Populate(R"({"bonus":{"$type":"CappedBonus","cap":9}})");
    // Ends the test if the type is wrong, because the unchecked cast below would then be undefined
    // behaviour.
    ASSERT_NE(dynamic_cast<CappedBonusSave*>(model.bonus.get()), nullptr);
    EXPECT_EQ(static_cast<CappedBonusSave&>(*model.bonus).cap, 9);
}

TEST_F(JsonPopulate, AMapGainsOrOverwritesTheEntriesNamedUnlessItIsReplacedWhole) {
    for (auto* map : {&model.merged, &model.replaced}) {
        (*map)["A"].level = 7;
        (*map)["A"].id = "A";
        (*map)["B"].level = 8;
    }
    // The empty object still makes an entry C, with a new zone's values. Only the merged map keeps
    // B, which its text does not name.
    Populate(R"({"merged":{"A":{"level":1},"C":{}},"replaced":{"A":{"level":1}}})");
    // Each entry read is a new value: A's id is gone with the old one.
    EXPECT_EQ(model.merged.at("A").level, 1);
    EXPECT_EQ(model.merged.at("A").id, "");
    EXPECT_EQ(model.merged.at("B").level, 8);
    EXPECT_TRUE(model.merged.contains("C"));
    EXPECT_EQ(model.replaced.size(), 1u);
    EXPECT_EQ(model.replaced.at("A").level, 1);
}

TEST_F(JsonPopulate, ANullIsStoredOrIgnoredByTheMembersRule) {
    model.bonus = std::make_unique<BonusSave>();
    // Indexing is enough to add an entry with default values, which gives the null something to
    // remove.
    model.merged["A"];
    model.replaced["A"];
    model.hq.id = "HQ";
    Populate(R"({"keptOnNull":null,"clearedOnNull":null,"text":null,"list":null,"bonus":null,)"
             R"("merged":null,"replaced":null,"hq":null})");
    EXPECT_EQ(model.keptOnNull, "kept");
    EXPECT_FALSE(model.clearedOnNull.has_value());
    EXPECT_EQ(model.text, "");
    EXPECT_TRUE(model.list.empty());
    EXPECT_EQ(model.bonus, nullptr);
    EXPECT_TRUE(model.merged.empty());
    // IgnoreNull settles it before Replace can act, so the entry is still there.
    EXPECT_EQ(model.replaced.size(), 1u);
    EXPECT_EQ(model.hq.id, ""); // a record held by value goes back to a new one
}

// A row's price, a cost per level: below 0 is out of range, for the value or any element.
struct PricedRow {
    double price = 0.0;
    std::vector<float> costs;
    std::int32_t salary = 0;
    std::vector<float> free;

    static void Describe(Members<PricedRow>& m) {
        m("price", &PricedRow::price, NotNegative);
        m("costs", &PricedRow::costs, NotNegative | Replace);
        m("salary", &PricedRow::salary, NotNegative);
        m("free", &PricedRow::free);
    }
};

TEST(JsonNotNegative, ANumberBelowZeroIsOutOfRangeWhereTheRuleSaysSo) {
    Testing::JsonTestSystem system;
    struct Case {
        const char* text;
        const char* path; // nullptr: read
        const char* message;
    };
    // The first case shows that 0 itself passes and that -1 passes where no rule is set. The
    // others name the failing member or element in the path. The vector holds floats, so -3 is
    // reported as "-3.0"; salary comes as a string and is checked as the number it stands for.
    const Case cases[] = {
        {R"({"price":0,"costs":[0,1.5],"salary":3,"free":[-1]})", nullptr, ""},
        {R"({"price":-0.5})", "price", "-0.5 is out of range: it may not be below 0"},
        {R"({"costs":[1,2,-3]})", "costs[2]", "-3.0 is out of range: it may not be below 0"},
        {R"({"salary":"-7"})", "salary", "-7 is out of range: it may not be below 0"},
    };
    for (const Case& c : cases) {
        JsonResult<PricedRow> read = system.json.DeserializeObject<PricedRow>(c.text);
        if (!c.path) {
            EXPECT_TRUE(read) << c.text;
            continue;
        }
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.Error().path, c.path) << c.text;
        EXPECT_NE(read.Error().message.find(c.message), std::string::npos) << read.Error().ToString();
    }
}

TEST_F(JsonPopulate, ArraysAreReadAnewNotAppended) {
    // The list starts as {1, 2}: appending would end in {1, 2, 5, 6, 7}.
    Populate(R"({"list":[5]})");
    Populate(R"({"list":[6,7]})");
    EXPECT_EQ(model.list, (std::vector<int>{6, 7}));
}

// A profile in the shape of the server's: a map merged through its setter, inputs that are only read, and a
// view filled in place.
class Profile {
public:
    OrderedMap<std::string, Reactive<int>> resources;
    std::vector<std::string> exchangeIds;
    ZoneSave main;

    const OrderedMap<std::string, Reactive<int>>& GetResources() const { return resources; }
    // Merges: a held resource keeps its reactive object, so a subscription to it lives on.
    void SetResources(OrderedMap<std::string, Reactive<int>> incoming) {
        // Resources that the incoming map does not name are left as they are. A new one is moved
        // in together with its reactive object; a held one only takes over the number.
        for (auto& [name, amount] : incoming) {
            if (auto held = resources.find(name); held != resources.end())
                held->second.SetValue(amount.Value());
            else
                resources.insert_or_assign(name, std::move(amount));
        }
    }
    // Replaces the list. Empty parts between commas are kept, so "a,,b" gives "a", "" and "b",
    // while an empty text gives no ids at all.
    void SetTeacherIds(std::string text) {
        exchangeIds.clear();
        std::stringstream in(text);
        for (std::string id; std::getline(in, id, ',');) exchangeIds.push_back(id);
    }
    const ZoneSave& Main() const { return main; }
    ZoneSave& MainRef() { return main; }

    static void Describe(Members<Profile>& m) {
        m.Property("resources", &Profile::GetResources, &Profile::SetResources);
        m.Input("teacher_ids", &Profile::SetTeacherIds, IgnoreNull);
        // The type to read is given outright, and the function turns the number into a level: 1
        // gives 100, anything else 0.
        m.Input<int>("premium", [](Profile& p, int v) { p.main.level = v == 1 ? 100 : 0; });
        // The first function serves writing and the second gives the object to fill, so main keeps
        // its id when only a level is sent.
        m.Property("main_player", &Profile::Main, &Profile::MainRef);
    }
};

TEST(JsonMembers, PropertiesAndInputsGoThroughTheirFunctions) {
    Testing::JsonTestSystem system;
    Profile profile;
    profile.resources["gems"].SetValue(10);
    profile.resources["tokens"].SetValue(3);
    profile.main.id = "MAIN";
    std::vector<int> heard;
    auto subscription = profile.resources.at("gems").Subscribe([&heard](const int& v) { heard.push_back(v); });

    ASSERT_TRUE(system.json.PopulateObject(
        R"({"resources":{"gems":50,"energy":4},"teacher_ids":"a,,b","premium":1,"main_player":{"level":3}})", profile));
    EXPECT_EQ(heard, (std::vector<int>{10, 50}));
    EXPECT_EQ(profile.resources.at("tokens").Value(), 3);
    EXPECT_EQ(profile.resources.at("energy").Value(), 4);
    EXPECT_EQ(profile.exchangeIds, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(profile.main.id, "MAIN");
    EXPECT_EQ(profile.main.level, 3); // "premium" came before "main_player" in the text

    // Inputs are never written.
    EXPECT_EQ(system.json.SerializeObject(profile).Value().find("teacher"), std::string::npos);
}

// The merge record of the dictionary merge: y is nullable, so a new record without it leaves the held one's.
struct Entry {
    std::optional<int> x;
    std::optional<int> y;
    Reactive<int> count;
    // A time before 1970 cannot be written, which the failing merge below makes use of.
    std::optional<Seconds> until;
    static void Describe(Members<Entry>& m) {
        m("x", &Entry::x);
        m("y", &Entry::y);
        m("count", &Entry::count);
        m("until", &Entry::until);
    }
};
using Entries = OrderedMap<std::string, std::shared_ptr<Entry>>;

std::shared_ptr<Entry> MakeEntry(std::optional<int> x, std::optional<int> y, int count = 0) {
    auto e = std::make_shared<Entry>();
    e->x = x;
    e->y = y;
    e->count.SetValue(count);
    return e;
}

TEST(JsonPopulateDictionary, HeldRecordsAreUpdatedInPlaceNewOnesAddedAndNoneRemoved) {
    Testing::JsonTestSystem system;
    Entries data;
    data.insert_or_assign("A", MakeEntry(5, 2, 1));
    data.insert_or_assign("B", MakeEntry(9, 9));
    Entry* heldA = data.at("A").get();
    std::vector<int> heard;
    auto subscription = heldA->count.Subscribe([&heard](const int& v) { heard.push_back(v); });

    Entries incoming;
    // y is null here, and a merge writes new entries without their nulls, so the text that is read
    // onto the held A has no y and its 2 stays.
    incoming.insert_or_assign("A", MakeEntry(1, std::nullopt, 4));
    incoming.insert_or_assign("C", MakeEntry(3, 3));
    ASSERT_TRUE(system.json.PopulateDictionary(data, std::move(incoming)));

    EXPECT_EQ(data.at("A").get(), heldA);
    EXPECT_EQ(heldA->x, 1);
    EXPECT_EQ(heldA->y, 2);
    // 1 comes from subscribing, 4 from the merge: the held reactive value was set, not exchanged.
    EXPECT_EQ(heard, (std::vector<int>{1, 4}));
    EXPECT_EQ(data.at("B")->x, 9);
    ASSERT_TRUE(data.contains("C"));
    std::vector<std::string> keys;
    for (const auto& [k, v] : data) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(JsonPopulateDictionary, AFailingEntryStopsTheMergeWithTheEntriesBeforeItMerged) {
    Testing::JsonTestSystem system;
    Entries data;
    for (const char* key : {"A", "B", "C"}) data.insert_or_assign(key, MakeEntry(0, 0));
    // An OrderedMap is walked in the order of insertion, so A is merged before B fails, and C and
    // D are never reached.
    Entries incoming;
    incoming.insert_or_assign("A", MakeEntry(1, 1));
    incoming.insert_or_assign("B", MakeEntry(2, 2));
    incoming.at("B")->until = Seconds(std::chrono::seconds(-5)); // has no JSON form
    incoming.insert_or_assign("C", MakeEntry(3, 3));
    incoming.insert_or_assign("D", MakeEntry(4, 4));

    JsonStatus status = system.json.PopulateDictionary(data, std::move(incoming));
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().message, "Unix epoc starts January 1st, 1970");
    EXPECT_EQ(data.at("A")->x, 1);
    // B's x is not 2: the entry fails while it is being written to text, before anything of it is
    // read onto the held one.
    EXPECT_EQ(data.at("B")->x, 0);
    EXPECT_EQ(data.at("C")->x, 0);
    EXPECT_FALSE(data.contains("D"));
}

TEST(JsonPopulateDictionary, ValuesHeldByValueAndPlainValuesMergeToo) {
    Testing::JsonTestSystem system;
    std::map<std::string, Entry> records;
    records["A"].y = 2;
    std::map<std::string, Entry> newRecords;
    newRecords["A"].x = 1;
    ASSERT_TRUE(system.json.PopulateDictionary(records, std::move(newRecords)));
    EXPECT_EQ(records["A"].x, 1);
    EXPECT_EQ(records["A"].y, 2);

    std::map<std::string, int> amounts{{"gems", 1}, {"tokens", 2}};
    // A plain value has no members to merge, so the 7 takes the place of the 1; tokens, not named,
    // stays.
    ASSERT_TRUE(system.json.PopulateDictionary(amounts, std::map<std::string, int>{{"gems", 7}}));
    EXPECT_EQ(amounts, (std::map<std::string, int>{{"gems", 7}, {"tokens", 2}}));
}

} // namespace

namespace InPlace {

// A long-lived object that only its owner makes (it needs a collaborator), and its richer subtype.
class Profile {
public:
    // Declaring this leaves the class, and the subtypes that inherit its constructors, without a
    // default one. BROVAN_JSON_SUBTYPE demands a default constructor, so the subtype below is
    // registered in place instead.
    explicit Profile(int owner) : owner(owner) {}
    // A virtual function is what lets typeid give the object's actual type through a Profile
    // pointer.
    virtual ~Profile() = default;
    // Not described, so JSON neither reads nor writes it.
    int owner;
    int gems = 0;
    static void Describe(Members<Profile>& m) { m("gems", &Profile::gems); }
};

class GameProfile final : public Profile {
public:
    using Profile::Profile;
    std::string season;
    static void Describe(Members<GameProfile>& m) {
        // The base comes first, so gems is written before season.
        m.Base<Profile>();
        m("season", &GameProfile::season);
    }
};

// Described like GameProfile but not registered, so there is no entry through which a Profile
// pointer to it could be read.
class UnregisteredProfile final : public Profile {
public:
    using Profile::Profile;
    static void Describe(Members<UnregisteredProfile>& m) { m.Base<Profile>(); }
};

// Runs at program start, and keeps no function for making an object: the entry only writes and
// fills existing ones.
BROVAN_JSON_IN_PLACE_SUBTYPE(GameProfile, "GameProfile", Profile);

// A reply that holds the shared profile by a plain pointer.
struct Reply {
    int result = 0;
    // Points at an object that someone else owns; the reply itself never makes or deletes it.
    Profile* player = nullptr;
    std::unique_ptr<Profile> owned;
    static void Describe(Members<Reply>& m) {
        m("result", &Reply::result);
        m("player", &Reply::player);
        m("owned", &Reply::owned);
    }
};

} // namespace InPlace

TEST(JsonPlainPointers, TheObjectPointedAtIsFilledInPlaceByItsActualType) {
    Testing::JsonTestSystem system;
    InPlace::GameProfile profile(7);
    InPlace::Reply reply{0, &profile, nullptr};
    // The text's owner, 9, names no described member and is passed over, so the profile keeps 7.
    ASSERT_TRUE(system.json.PopulateObject(R"({"result":1,"player":{"gems":5,"season":"S1","owner":9}})", reply));
    EXPECT_EQ(reply.player, &profile);
    EXPECT_EQ((std::tuple{profile.gems, profile.season, profile.owner}), (std::tuple{5, std::string("S1"), 7}));

    // A null keeps the object; it is written by its actual type, without a type name.
    ASSERT_TRUE(system.json.PopulateObject(R"({"player":null})", reply));
    // Unlike an owning pointer, which a null clears, as the test of nulls above shows.
    EXPECT_EQ(reply.player, &profile);
    EXPECT_EQ(system.json.SerializeObject(reply).Value(),
              R"({"result":1,"player":{"gems":5,"season":"S1"},"owned":null})");

    // Without a registration for its type, or without an object, there is nothing it may be read as.
    InPlace::UnregisteredProfile unregistered(1);
    InPlace::Reply other{0, &unregistered, nullptr};
    EXPECT_FALSE(system.json.PopulateObject(R"({"player":{"gems":5}})", other));
    other.player = nullptr;
    EXPECT_FALSE(system.json.PopulateObject(R"({"player":{"gems":5}})", other));

    // A text cannot make an in-place subtype, whichever way it names it.
    EXPECT_FALSE(system.json.PopulateObject(R"({"owned":{"$type":"GameProfile","gems":1}})", reply));
    EXPECT_EQ(reply.owned, nullptr);
    // Asking for the type in code is refused too: its entry has no function to make one.
    EXPECT_FALSE(system.json.DeserializeObject<InPlace::Profile>(typeid(InPlace::GameProfile), R"({"gems":1})"));
}
