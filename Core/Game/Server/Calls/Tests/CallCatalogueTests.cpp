/*
 * Checks the call classes against a local game server: what each one posts, what its reply changes
 * and which installers make it available. Cases() describes the calls as table rows; the main test
 * makes each row's call, sends it, compares the server's log with the row and then looks at the
 * client's models. The other tests cover the installers' bindings, reply members that must be
 * ignored, the order of events and callbacks, and parameters that may be set once. The server is
 * shared by the whole suite, while each test of the fixture gets a new context.
 */
#include "Core/Game/Gachas/EventGachaCallSuccessful.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/Calls/Buildings/CallBoost.h"
#include "Core/Game/Server/Calls/Buildings/CallCancelLevelUp.h"
#include "Core/Game/Server/Calls/Buildings/CallCollect.h"
#include "Core/Game/Server/Calls/Buildings/CallCreate.h"
#include "Core/Game/Server/Calls/Buildings/CallCreateInstantly.h"
#include "Core/Game/Server/Calls/Buildings/CallCreateMainBuilding.h"
#include "Core/Game/Server/Calls/Buildings/CallFinishLevelUp.h"
#include "Core/Game/Server/Calls/Buildings/CallFinishLevelUpInstantly.h"
#include "Core/Game/Server/Calls/Buildings/CallLevelUp.h"
#include "Core/Game/Server/Calls/Buildings/CallLevelUpInstantly.h"
#include "Core/Game/Server/Calls/Buildings/CallProduce.h"
#include "Core/Game/Server/Calls/CallAddMessage.h"
#include "Core/Game/Server/Calls/CallChangeAvatar.h"
#include "Core/Game/Server/Calls/CallCharacterEvolve.h"
#include "Core/Game/Server/Calls/CallGameDataRefresh.h"
#include "Core/Game/Server/Calls/CallGetHistory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/Calls/CallInBoxClaim.h"
#include "Core/Game/Server/Calls/CallInBoxDelete.h"
#include "Core/Game/Server/Calls/CallInBoxRefresh.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Core/Game/Server/Calls/CallProgressSet.h"
#include "Core/Game/Server/Calls/CallPurchaseIncrementalSale.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/Server/Calls/CallQuestsClaim.h"
#include "Core/Game/Server/Calls/CallQuestsRefresh.h"
#include "Core/Game/Server/Calls/CallRefreshIncrementalSales.h"
#include "Core/Game/Server/Calls/CallRefreshRanking.h"
#include "Core/Game/Server/Calls/CallRefreshSales.h"
#include "Core/Game/Server/Calls/CallResolveAttribution.h"
#include "Core/Game/Server/Calls/CallSpinLaunch.h"
#include "Core/Game/Server/Calls/CallUserConvertResource.h"
#include "Core/Game/Server/Calls/CallUserFillWarehouse.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpen.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenFree.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallStartOpen.h"
#include "Core/Game/Server/Calls/Friends/CallAccept.h"
#include "Core/Game/Server/Calls/Friends/CallCancel.h"
#include "Core/Game/Server/Calls/Friends/CallInvite.h"
#include "Core/Game/Server/Calls/Friends/CallRefresh.h"
#include "Core/Game/Server/Calls/Friends/CallRemove.h"
#include "Core/Game/Server/Calls/Friends/CallSendGift.h"
#include "Core/Game/Server/Calls/Inventories/CallMove.h"
#include "Core/Game/Server/Calls/Inventories/CallRemove.h"
#include "Core/Game/Server/Calls/Inventories/CallSwap.h"
#include "Core/Game/Server/Calls/Items/CallCraftItem.h"
#include "Core/Game/Server/Calls/Items/CallImproveItem.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Base/System/IncrementalSale.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using namespace Tamsel::Core::Tests;
using Tamsel::Core::Gachas::GachaType;
using nlohmann::json;
using Strings = std::vector<std::string>;

// The server and the client contexts are both built with this value; the signature check in the
// main test relies on the two being equal.
constexpr const char* Secret = "catalogue-test-secret";
// The server's clock is set to this before each test of the fixture. It lies between the start 0
// and the end 2'000'000'000 of the quest group G_START, so the quest claim falls within the
// group's dates.
constexpr int StartTime = 1767225600;

// The game data of the server: the rows the game's own calls use.
const json GameData = {
    {"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}, {"gold", {{"id", "gold"}}}}},
    {"characters", {{"MAIN_PLAYER", {{"id", "MAIN_PLAYER"}}}}},
    {"inApps",
     {{"pack",
       {{"id", "pack"},
        {"resource1", "gems"},
        {"amount1", 500},
        {"resource2", "gold"},
        {"amount2", 20},
        {"resource3", "-"},
        {"amount3", 0}}}}},
    {"inGames",
     {{"gold_offer",
       {{"id", "gold_offer"},
        {"resource", "gems"},
        {"amount", 30},
        {"result_resource", "gold"},
        {"amount_result", 100}}}}},
    {"questGroups",
     {{"G_START",
       {{"id", "G_START"},
        {"start_date", 0},
        {"end_date", 2'000'000'000},
        {"active_on_register", true},
        {"quests", {"Q_CLIENT"}}}}}},
    {"quests",
     {{"Q_CLIENT",
       {{"id", "Q_CLIENT"}, {"resolved_at_server", false}, {"reward_resource", {"gold"}}, {"reward_amount", {100}}}}}},
};

// What a case's reply carries, when the server is told what to answer: the profile, the dynamic data, the game
// data and the rankings of the case, each marked with the case's name so that its effect can be seen.
enum Shared : unsigned { None = 0, Player = 1, Dynamic = 2, Static = 4, Model = 8, Ranking = 16 };

// One row of the main test. The rows are written as positional initialisers, so the order of the
// fields matters: a field added in the middle shifts the values of each row, while trailing fields
// left out take their defaults.
struct CatalogueCase {
    std::string name;
    std::function<std::shared_ptr<CallBase>(CatalogueTestContext&)> make;
    // As posted: without the one leading "/".
    std::string route;
    // In the order sent, without the four common ones.
    Strings params;
    // Values of some of them as the server received them.
    json values = json::object();
    // The reply the server is told to send: these shared models, and members of the call's own; none of
    // either: the server's own reply.
    unsigned shared = None;
    // A row that writes {} here gets a null JSON value and not an empty object. Both count as
    // empty, and ScriptedReply can add members to either.
    json members = json::object();
    std::function<void(CallBase&, CatalogueTestContext&)> check = nullptr;
};

// Wraps the making and the filling of a call, so that the table can hold different call classes
// under one function type. Nothing is made until the test runs the returned function with its
// context.
template <class K>
std::function<std::shared_ptr<CallBase>(CatalogueTestContext&)> Made(std::function<void(K&)> set = nullptr) {
    return [set](CatalogueTestContext& context) -> std::shared_ptr<CallBase> {
        std::shared_ptr<K> call = context.Make<K>();
        // A missing creator gives a null call. Skipping the setters then lets the null reach the
        // test, which reports that no creator is bound instead of crashing here.
        if (call && set) set(*call);
        return call;
    };
}

// Adapts a check written for a concrete class to the common signature of the table.
template <class K>
std::function<void(CallBase&, CatalogueTestContext&)> Checked(std::function<void(K&, CatalogueTestContext&)> check) {
    return [check](CallBase& call, CatalogueTestContext& context) {
        // The cast also accepts a base of the call's class, which the building rows use to share
        // one check. When it fails, the assertion leaves this lambda alone, and the test goes on
        // with its next row.
        K* typed = dynamic_cast<K*>(&call);
        ASSERT_NE(typed, nullptr);
        check(*typed, context);
    };
}

// The explicit json::array makes this a list holding one object. The same list serves the sale,
// inbox, spin and chest replies, and ExpectPrizes below holds the matching expectations, so the
// two change together.
const json Prizes = json::array({{{"type", "CHARACTERS"}, {"value", 3}, {"characters_created", {"c9"}}}});

// Works for any call class with a prizes member. It shows that the text "CHARACTERS" became the
// enum value and that the ids of the created characters came along.
template <class K>
void ExpectPrizes(K& call, CatalogueTestContext&) {
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(call.prizes.size(), 1u);
    EXPECT_EQ(call.prizes[0].Type(), GachaType::CHARACTERS);
    EXPECT_EQ(call.prizes[0].characters_created, Strings{"c9"});
}

// Builds the table in the order in which the calls are sent. The order counts for the first rows:
// the purchases and the quest claim get the server's own replies, and their expected balances add
// up from one row to the next.
std::vector<CatalogueCase> Cases() {
    using namespace Tamsel::Core::Buildings;
    using namespace Tamsel::Core::Chests;
    std::vector<CatalogueCase> cases = {
        // The calls the game itself sends, answered by the server's own behaviour.
        {"game data refresh",
         Made<CallGameDataRefresh>(),
         "GameData/Refresh",
         {"session"},
         {},
         None,
         {},
         [](CallBase&, CatalogueTestContext& c) { EXPECT_NE(c.gameData->GetInApp("pack"), nullptr); }},
        {"in-app purchase",
         Made<CallInApp>([](CallInApp& k) {
             // This purchase uses the row "pack" of GameData, which grants 500 gems and 20 gold;
             // its third resource is "-" with the amount 0.
             k.SetInApp("pack");
             // The server's log masks the receipt, so the row expects "<redacted>" for it and not
             // this text.
             k.SetReceipt("receipt-1");
             k.SetIdfa("ad-id");
             k.SetQuantity("0.99");
             // The comma, the space and the currency sign have to reach the server unchanged; the
             // row compares this text as received.
             k.SetQuantityStrign("0,99 $");
             k.SetCurrencyCode("USD");
             k.SetPackName("pack");
         }),
         "Buy/InApp",
         {"session", "inApp", "receipt", "idfa", "quantity", "quantityStrign", "currencyCode", "packName"},
         {{"receipt", "<redacted>"}, {"quantityStrign", "0,99 $"}},
         None,
         {},
         Checked<CallInApp>([](CallInApp& k, CatalogueTestContext& c) {
             // The pack adds 500 gems and 20 gold, so the expected 550 and 20 rest on a newly
             // registered player holding 50 gems and no gold. A change to the starting balance
             // moves the figures of this row and of the next two.
             EXPECT_EQ(c.player->resources().at("gems").Value(), 550);
             EXPECT_EQ(c.player->resources().at("gold").Value(), 20);
             EXPECT_TRUE(k.prizes.empty());
         })},
        {"in-game purchase",
         Made<CallInGame>([](CallInGame& k) { k.SetInGame("gold_offer"); }),
         "Buy/InGame",
         {"inGame", "session"},
         {{"inGame", "gold_offer"}},
         None,
         {},
         [](CallBase&, CatalogueTestContext& c) {
             // The offer costs 30 gems and gives 100 gold: 550 - 30 = 520 and 20 + 100 = 120,
             // starting from what the in-app purchase left.
             EXPECT_EQ(c.player->resources().at("gems").Value(), 520);
             EXPECT_EQ(c.player->resources().at("gold").Value(), 120);
         }},
        {"quest claim",
         Made<CallQuestsClaim>([](CallQuestsClaim& k) {
             k.SetQuest_group("G_START");
             k.SetQuest_id("Q_CLIENT");
         }),
         "Quests/Claim",
         {"session", "quest_group", "quest_id"},
         {{"quest_group", "G_START"}},
         None,
         {},
         Checked<CallQuestsClaim>([](CallQuestsClaim& k, CatalogueTestContext& c) {
             // The quest's reward of 100 gold comes on top of the 120 left by the in-game
             // purchase, hence 220. The claimed quest must also appear in the dynamic data, and as
             // its reward is plain gold, the list of drawn prizes stays empty.
             EXPECT_EQ(c.player->resources().at("gold").Value(), 220);
             EXPECT_NE(c.dynamicData->GetQuest("Q_CLIENT"), nullptr);
             EXPECT_TRUE(k.questGachaReward.gacha.empty());
         })},
        {"attribution",
         Made<CallResolveAttribution>([](CallResolveAttribution& k) {
             k.SetAttributionId("af-1");
             k.SetResolveTestAB(1);
         }),
         "User/ResolveAttribution",
         {"session", "appsflyer_id", "resolve_test_ab"},
         {{"resolve_test_ab", 1}},
         None,
         {},
         [](CallBase&, CatalogueTestContext& c) { EXPECT_EQ(c.player->ServerAttributionId, "af-1"); }},
        {"echo",
         Made<CallEcho>([](CallEcho& k) { k.SetVoice("hola"); }),
         "echo",
         {"voice"},
         {},
         None,
         {},
         Checked<CallEcho>([](CallEcho& k, CatalogueTestContext&) { EXPECT_EQ(k.message, "hola"); })},

        // The rule framework's calls and its examples, answered as the case tells the server.
        {"progress",
         Made<CallProgressSet>([](CallProgressSet& k) {
             // The names are compared in the order sent, and this call puts the session after its
             // own parameters, unlike the rows whose list begins with it. The setters are
             // therefore called in the order that the row lists.
             k.SetChapter("c1");
             k.SetCurrent_level(3);
         }),
         "Progress/Set",
         {"chapter", "current_level", "session"},
         {{"current_level", 3}},
         Dynamic},
        {"refresh sales",
         Made<CallRefreshSales>(),
         "Sales/Refresh",
         {"session"},
         {},
         Player | Dynamic,
         {{"noSales", true}},
         Checked<CallRefreshSales>([](CallRefreshSales& k, CatalogueTestContext&) { EXPECT_TRUE(k.noSales); })},
        {"purchase sale",
         Made<CallPurchaseSale>([](CallPurchaseSale& k) {
             k.SetInApp("pack");
             k.SetReceipt("receipt-2");
             k.SetSaleId("sale-1");
         }),
         "Sales/Purchase",
         {"session", "inApp", "receipt", "saleId"},
         {{"saleId", "sale-1"}},
         Player | Dynamic,
         {{"prizes", Prizes}, {"noSales", true}},
         Checked<CallPurchaseSale>([](CallPurchaseSale& k, CatalogueTestContext& c) {
             // ExpectPrizes is called as a plain function here, so a fatal failure inside it
             // returns to this lambda and noSales is still checked.
             ExpectPrizes(k, c);
             EXPECT_TRUE(k.noSales);
         })},
        {"refresh incremental sales",
         Made<CallRefreshIncrementalSales>(),
         "IncrementalSales/Refresh",
         {"session"},
         {},
         Player | Dynamic,
         {{"noIncrementalSales", false}},
         [](CallBase&, CatalogueTestContext& c) { EXPECT_EQ(c.dynamicData->GetIncrementalSalesCount(), 0); }},
        {"purchase incremental sale",
         Made<CallPurchaseIncrementalSale>([](CallPurchaseIncrementalSale& k) { k.SetIncrementalSaleId("inc-1"); }),
         "IncrementalSales/Purchase",
         {"session", "incrementalSaleId"},
         {},
         Player | Dynamic,
         {{"characters_created", {{"c1", "LAWYER"}}}, {"items_created", {{"i1", "SWORD"}}}},
         Checked<CallPurchaseIncrementalSale>([](CallPurchaseIncrementalSale& k, CatalogueTestContext&) {
             EXPECT_EQ(k.characters_created.at("c1"), "LAWYER");
             EXPECT_EQ(k.items_created.at("i1"), "SWORD");
         })},
        {"refresh quests", Made<CallQuestsRefresh>(), "Quests/Refresh", {"session"}, {}, Player | Dynamic},
        {"refresh inbox", Made<CallInBoxRefresh>(), "InBox/Refresh", {"session"}, {}, Player | Dynamic},
        {"claim inbox",
         Made<CallInBoxClaim>([](CallInBoxClaim& k) { k.SetMessage_id("m1"); }),
         "InBox/Claim",
         {"session", "message_id"},
         {{"message_id", "m1"}},
         Player | Dynamic,
         {{"prizes", Prizes}},
         Checked<CallInBoxClaim>(ExpectPrizes<CallInBoxClaim>)},
        {"delete inbox",
         Made<CallInBoxDelete>([](CallInBoxDelete& k) { k.SetMessage_id("m1"); }),
         "InBox/Delete",
         {"session", "message_id"},
         {},
         Player | Dynamic},
        {"refresh friends", Made<Friends::CallRefresh>(), "Friends/Refresh", {"session"}, {}, Player | Dynamic},
        {"invite",
         Made<Friends::CallInvite>([](Friends::CallInvite& k) { k.SetNick("bob"); }),
         "Friends/Invite",
         {"session", "nick"},
         {{"nick", "bob"}}},
        {"accept",
         Made<Friends::CallAccept>([](Friends::CallAccept& k) {
             k.SetMessage_id("m2");
             k.SetNick("bob");
         }),
         "Friends/Accept",
         {"session", "message_id", "nick"},
         {},
         Player | Dynamic},
        {"cancel",
         Made<Friends::CallCancel>([](Friends::CallCancel& k) {
             k.SetMessage_id("m3");
             k.SetNick("bob");
         }),
         "Friends/Cancel",
         {"session", "message_id", "nick"},
         {},
         Player | Dynamic},
        {"remove friends",
         Made<Friends::CallRemove>([](Friends::CallRemove& k) {
             // The two nicks are expected as one JSON array under "nicks", not as two parameters
             // or a joined text.
             k.SetFriendsNicks({"a", "b"});
         }),
         "Friends/Delete",
         {"session", "nicks"},
         {{"nicks", {"a", "b"}}},
         Player | Dynamic},
        {"send gift",
         Made<Friends::CallSendGift>([](Friends::CallSendGift& k) { k.SetFullNick("bob#7"); }),
         "Friends/SendGift",
         {"session", "nick"},
         {{"nick", "bob#7"}},
         Player | Dynamic},
        {"chat message",
         Made<CallAddMessage>([](CallAddMessage& k) {
             k.SetChannel("global");
             k.SetMessage("hello");
         }),
         "ChatService/AddMessage",
         {"session", "channel", "message"},
         {{"message", "hello"}}},
        {"chat history",
         Made<CallGetHistory>([](CallGetHistory& k) { k.SetChannel("global"); }),
         "ChatService/GetHistory",
         {"session", "channel"},
         {},
         None,
         {{"chat_history", {"a: hi", "b: yo"}}},
         Checked<CallGetHistory>([](CallGetHistory& k, CatalogueTestContext&) {
             EXPECT_EQ(k.chat_history, (Strings{"a: hi", "b: yo"}));
         })},
        {"spin",
         Made<CallSpinLaunch>([](CallSpinLaunch& k) {
             k.SetSpin("spin-1");
             k.SetVariant("B");
         }),
         "Spin/Launch",
         {"session", "spin", "variant"},
         {{"spin", "spin-1"}},
         Player | Dynamic | Static,
         {{"prizes", Prizes}},
         Checked<CallSpinLaunch>(ExpectPrizes<CallSpinLaunch>)},
        {"evolve",
         Made<CallCharacterEvolve>([](CallCharacterEvolve& k) {
             // The setter takes a number, yet the row expects the text "1700": the time of this
             // call travels as a string.
             k.SetTime(1700);
             k.SetId("c1");
         }),
         "CharacterService/EvolveCharacter",
         {"session", "time", "id"},
         {{"time", "1700"}, {"id", "c1"}},
         Dynamic,
         {{"message", "evolved"}, {"id", "c2"}},
         Checked<CallCharacterEvolve>([](CallCharacterEvolve& k, CatalogueTestContext&) {
             // The request carried the id "c1" and the reply names "c2", so the comparison shows
             // that the member was read from the reply. The extra parentheses are needed because
             // the preprocessor would split the macro's arguments at the commas inside the braces.
             EXPECT_EQ((std::pair{k.message, k.id}), (std::pair<std::string, std::string>{"evolved", "c2"}));
         })},
        {"ranking", Made<CallRefreshRanking>(), "User/RefreshRanking", {"session"}, {}, Ranking},
        {"avatar",
         Made<CallChangeAvatar>([](CallChangeAvatar& k) { k.SetAvatar("av-2"); }),
         "User/ChangeAvatar",
         {"session", "avatar"},
         {{"avatar", "av-2"}},
         Player},
        {"convert resource",
         Made<CallUserConvertResource>([](CallUserConvertResource& k) {
             k.SetResource("gold");
             k.SetAmount(10);
         }),
         "User/ConvertResource",
         {"resource", "amount", "session"},
         {{"amount", 10}},
         Player},
        {"fill warehouse",
         Made<CallUserFillWarehouse>([](CallUserFillWarehouse& k) {
             k.SetResource("gold");
             // 0.5 is exact in binary, so the float equals the double that the row expects. With
             // 0.1f the widened value would differ from 0.1 and the comparison would fail.
             k.SetPercentage(0.5f);
         }),
         "User/FillWarehouse",
         {"resource", "percentage", "session"},
         {{"percentage", 0.5}},
         Player},
        {"craft",
         Made<Items::CallCraftItem>([](Items::CallCraftItem& k) {
             // The item calls name this parameter "Time" with a capital, while the evolve,
             // inventory and chest rows use "time". Names are compared exactly, so the case
             // matters.
             k.SetTime(1700);
             k.SetDynamicItemId("d1");
             k.SetStaticItemId("SWORD");
             // This quantity is expected as the number 2, while the inventory removal below
             // expects the text "2".
             k.SetQuantity(2);
             k.SetTargetInventory("inv-1");
         }),
         "Item/Craft",
         {"session", "Time", "dynamic_id", "item", "quantity", "craft_inventory"},
         {{"Time", "1700"}, {"quantity", 2}},
         Model | Dynamic,
         {{"message", "crafted"}},
         Checked<Items::CallCraftItem>(
             [](Items::CallCraftItem& k, CatalogueTestContext&) { EXPECT_EQ(k.message, "crafted"); })},
        {"improve",
         Made<Items::CallImproveItem>([](Items::CallImproveItem& k) {
             // The row has no check of its own, so the reply is judged by the shared models alone:
             // the profile under "model" and the dynamic data.
             k.SetTime(1700);
             k.SetDynamicItemId("d1");
         }),
         "ItemService/ImproveItem",
         {"session", "Time", "Id"},
         {{"Id", "d1"}},
         Model | Dynamic},
        {"move",
         Made<Inventories::CallMove>(
             [](Inventories::CallMove& k) {
                 // The inventory acted on goes under "dynamicInventoryId" and the destination
                 // under "targetInventoryId". The setters run in the order of the names in the
                 // row, as that order is compared as well.
                 k.SetSourceInventoryId("inv-1");
                 k.SetTime(1700);
                 k.SetSoruceSlotID("s1");
                 k.SetTargetInventoryId("inv-2");
                 k.SetTargetSlotID("s2");
             }),
         "InventoryService/Move",
         {"session", "dynamicInventoryId", "time", "sourceSlotId", "targetInventoryId", "targetSlotId"},
         {{"time", "1700"}},
         Dynamic,
         {{"message", "moved"}, {"inventoryId", "inv-2"}},
         Checked<Inventories::CallMove>([](Inventories::CallMove& k, CatalogueTestContext&) {
             // The reply's inventoryId has a member of its own; the setters write request
             // parameters instead, so "inv-2" can only have come from the reply.
             EXPECT_EQ((std::pair{k.message, k.inventoryId}), (std::pair<std::string, std::string>{"moved", "inv-2"}));
         })},
        {"remove from inventory",
         Made<Inventories::CallRemove>(
             [](Inventories::CallRemove& k) {
                 k.SetSourceInventoryId("inv-1");
                 k.SetTime(1700);
                 // InventoryService/Remove sends its quantity as decimal text, so the row expects
                 // "2" with quotes.
                 k.SetQuantity(2);
                 k.SetItemId("i1");
             }),
         "InventoryService/Remove",
         {"session", "dynamicInventoryId", "time", "quantity", "dynamicItemId"},
         {{"quantity", "2"}},
         Dynamic},
        {"swap",
         Made<Inventories::CallSwap>(
             [](Inventories::CallSwap& k) {
                 // A swap stays within one inventory, so no target inventory is set and the row
                 // lists none.
                 k.SetSourceInventoryId("inv-1");
                 k.SetTime(1700);
                 k.SetSoruceSlotID("s1");
                 k.SetTargetSlotID("s2");
             }),
         "InventoryService/Swap",
         {"session", "dynamicInventoryId", "time", "sourceSlotId", "targetSlotId"},
         {},
         Dynamic},
    };

    // The building calls: the building base's parameters, and templateId for the two that create.
    auto building = [](std::string name, auto made, std::string route, bool create) {
        using K = typename decltype(made)::element_type;
        // The pointer passed as made is null and is not used as an object; it only carries the
        // call class into the lambda, which reads it back as K through element_type.
        CatalogueCase row{
            std::move(name),
            Made<K>([create](K& k) {
                k.SetTime(1700);
                k.SetId("b1");
                // The requirement is tested at compile time for each class, so that a class
                // without SetStaticId still compiles. The cast in the other branch keeps the
                // captured flag from counting as unused there.
                if constexpr (requires { k.SetStaticId(""); }) {
                    // The same flag adds "templateId" to the expected names below, so the setter
                    // is called exactly for the rows that list the parameter.
                    if (create) k.SetStaticId("HQ");
                } else {
                    (void)create;
                }
            }),
            std::move(route),
            create ? Strings{"session", "Time", "Id", "templateId"} : Strings{"session", "Time", "Id"},
            {{"Time", "1700"}, {"Id", "b1"}},
            Player | Dynamic,
            {{"buildingId", "b1"}, {"message", "done"}},
            Checked<CallBuildingsBase>([](CallBuildingsBase& k, CatalogueTestContext&) {
                // The check is written against CallBuildingsBase, where the two reply members are
                // reachable, so one lambda serves each building class.
                EXPECT_EQ((std::pair{k.buildingId, k.message}), (std::pair<std::string, std::string>{"b1", "done"}));
            })};
        return row;
    };
    // The pointer is default-constructed and therefore null: it names the class and creates no
    // call. The call itself is made later, through the context.
    cases.push_back(building("create", std::shared_ptr<CallCreate>(), "BuildingService/Create", true));
    cases.push_back(
        building("create instantly", std::shared_ptr<CallCreateInstantly>(), "BuildingService/CreateInstantly", true));
    // Unlike the two rows above, this one passes false: no template id is set, and the row expects
    // none among the parameters.
    cases.push_back(building("create main building", std::shared_ptr<CallCreateMainBuilding>(),
                             "BuildingService/CreateMainBuilding", false));
    cases.push_back(building("level up", std::shared_ptr<CallLevelUp>(), "BuildingService/LevelUp", false));
    cases.push_back(building("level up instantly", std::shared_ptr<CallLevelUpInstantly>(),
                             "BuildingService/LevelUpInstantly", false));
    cases.push_back(
        building("finish level up", std::shared_ptr<CallFinishLevelUp>(), "BuildingService/FinishLevelUp", false));
    cases.push_back(building("finish level up instantly", std::shared_ptr<CallFinishLevelUpInstantly>(),
                             "BuildingService/FinishLevelUpInstantly", false));
    cases.push_back(
        building("cancel level up", std::shared_ptr<CallCancelLevelUp>(), "BuildingService/CancelLevelUp", false));
    cases.push_back(building("produce", std::shared_ptr<CallProduce>(), "BuildingService/Produce", false));
    cases.push_back(building("boost", std::shared_ptr<CallBoost>(), "BuildingService/Boost", false));
    // Collecting starts as an ordinary building row and is then extended: the scripted reply gains
    // a productionValue of 12, and the check is replaced by one that compares this value with the
    // building's id. The base check of the message no longer runs for this row.
    CatalogueCase collect = building("collect", std::shared_ptr<CallCollect>(), "BuildingService/Collect", false);
    collect.members["productionValue"] = 12;
    collect.check = Checked<CallCollect>([](CallCollect& k, CatalogueTestContext&) {
        EXPECT_EQ((std::pair{k.buildingId, k.productionValue}), (std::pair<std::string, int>{"b1", 12}));
    });
    cases.push_back(collect);

    // The chest calls: the chest base's parameters; the ones that open a chest have prizes.
    auto chest = [](std::string name, auto made, std::string route) {
        using K = typename decltype(made)::element_type;
        // The chest rows script the game data too, besides the profile and the dynamic data, so
        // all three models must be filled by the reply.
        CatalogueCase row{std::move(name),
                          Made<K>([](K& k) {
                              k.SetTime(1700);
                              k.SetId("chest-1");
                          }),
                          std::move(route),
                          {"session", "time", "id"},
                          {{"time", "1700"}, {"id", "chest-1"}},
                          Player | Dynamic | Static};
        // The base class decides at compile time whether K has a prizes member. For a class
        // without one, ExpectPrizes would not compile, so its row keeps an empty check and no
        // prizes in the reply.
        if constexpr (std::is_base_of_v<CallChestsPrizesBase, K>) {
            row.members["prizes"] = Prizes;
            row.check = Checked<K>(ExpectPrizes<K>);
        }
        return row;
    };
    cases.push_back(chest("start open", std::shared_ptr<CallStartOpen>(), "ChestsService/StartOpen"));
    cases.push_back(chest("open instantly", std::shared_ptr<CallOpenInstantly>(), "ChestsService/OpenInstantly"));
    cases.push_back(chest("finish open", std::shared_ptr<CallFinishOpen>(), "ChestsService/FinishOpen"));
    cases.push_back(chest("finish open instantly", std::shared_ptr<CallFinishOpenInstantly>(),
                          "ChestsService/FinishOpenInstantly"));
    // The free chest has its own service in the route, FreeChestsService, although its parameters
    // and its reply follow the other chest rows.
    cases.push_back(chest("finish open free", std::shared_ptr<CallFinishOpenFree>(), "FreeChestsService/FinishOpen"));
    return cases;
}

// The creators no installer binds: the building, item and gift calls, the attribution call, and the inventory
// calls, which have no nested factory and take a creator made where they are used.
void BindUnboundCreators(Platform::DI::DiContainer& c) {
    using namespace Tamsel::Core::Buildings;
    // The fixture passes this function to its context to make each row of the table available. The
    // test of the installers builds a context without it, and there these same calls must stay
    // unavailable.
    CallFactory::BindCreatorOf<CallResolveAttribution>(c);
    CallFactory::BindCreatorOf<Friends::CallSendGift>(c);
    CallFactory::BindCreatorOf<Items::CallCraftItem>(c);
    CallFactory::BindCreatorOf<Items::CallImproveItem>(c);
    CallFactory::BindCreatorOf<CallCreate>(c);
    CallFactory::BindCreatorOf<CallCreateInstantly>(c);
    CallFactory::BindCreatorOf<CallCreateMainBuilding>(c);
    CallFactory::BindCreatorOf<CallLevelUp>(c);
    CallFactory::BindCreatorOf<CallLevelUpInstantly>(c);
    CallFactory::BindCreatorOf<CallFinishLevelUp>(c);
    CallFactory::BindCreatorOf<CallFinishLevelUpInstantly>(c);
    CallFactory::BindCreatorOf<CallCancelLevelUp>(c);
    CallFactory::BindCreatorOf<CallProduce>(c);
    CallFactory::BindCreatorOf<CallCollect>(c);
    CallFactory::BindCreatorOf<CallBoost>(c);
    // The creators are bound as CallCreator of the class itself, because these calls declare no
    // Factory type for BindCreatorOf to use.
    c.Bind<CallCreator<Inventories::CallMove>>().AsSingle().NonLazy();
    c.Bind<CallCreator<Inventories::CallRemove>>().AsSingle().NonLazy();
    c.Bind<CallCreator<Inventories::CallSwap>>().AsSingle().NonLazy();
}

// One server serves the suite, as starting it for each test would repeat the same work; SetUp puts
// it back to a known state. The context, with its container and models, is made anew, so balances
// and bindings do not pass from one test to the next.
class CallCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The server takes its configuration as JSON text, with the rows above under "gameData".
        server = std::make_unique<LocalGameServer>(Secret, json{{"gameData", GameData}}.dump());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so a server that did not
        // start is reported once here and not as a series of failed calls.
        ASSERT_TRUE(server->started()) << "the local game server did not start";
        server->Reset();
        // The clock is set after the reset and before the player registers, so registration
        // already happens at StartTime.
        server->Control({{"action", "time"}, {"set", StartTime}});
        context = std::make_unique<CatalogueTestContext>(*server, Secret, BindUnboundCreators);
        ASSERT_TRUE(context->RegisterPlayer());
        // Throws away what registration left in the log. The main test expects exactly one entry
        // for each call and would otherwise count the earlier requests too.
        server->TakeLog();
    }

    // The scripted reply of a case: result 1 and what the case names.
    static json ScriptedReply(const CatalogueCase& row) {
        json members = row.members;
        // The profile is the same in both forms and only its key differs: "player" for most calls'
        // replies, "model" for the item calls. Should a row set both flags, "player" is used.
        if (row.shared & (Player | Model))
            members[row.shared & Player ? "player" : "model"] = {{"resources", {{"gold", 1000}}}, {"nick", row.name}};
        // The case's name serves as the key of the player record, so finding that key later shows
        // that this very reply arrived and not the one of an earlier row.
        if (row.shared & Dynamic) members["dynamicData"] = {{"players", {{row.name, {{"ownedCharactersId", {"x"}}}}}}};
        if (row.shared & Static) members["gameData"] = {{"arenas", {{row.name, {{"id", row.name}}}}}};
        if (row.shared & Ranking) members["rankingData"] = {{"rankings", {{row.name, {{"position", 3}}}}}};
        // Result and error code are not part of this object; the test passes them to the server
        // beside it.
        return members;
    }

    // Reads back what ScriptedReply wrote, so the two functions have to change together. The
    // models belong to the context and keep their contents from row to row.
    void ExpectSharedModelsFilled(const CatalogueCase& row) {
        if (row.shared & (Player | Model)) {
            // The nick differs from row to row and so ties the profile to this reply, while the
            // 1000 gold is the same in each scripted profile.
            EXPECT_EQ(context->player->nick.Value(), row.name);
            EXPECT_EQ(context->player->resources().at("gold").Value(), 1000);
        }
        if (row.shared & Dynamic) {
            EXPECT_NE(context->dynamicData->GetPlayer(row.name), nullptr);
        }
        if (row.shared & Static) {
            EXPECT_NE(context->gameData->GetArena(row.name), nullptr);
        }
        if (row.shared & Ranking) {
            // Fatal, since the next line dereferences the ranking.
            ASSERT_NE(context->rankings.GetRanking(row.name), nullptr);
            EXPECT_EQ(context->rankings.GetRanking(row.name)->position, 3);
        }
    }

    static std::unique_ptr<LocalGameServer> server;
    // Destroyed with the fixture object after each test, and so before TearDownTestSuite releases
    // the server it was built on.
    std::unique_ptr<CatalogueTestContext> context;
};

std::unique_ptr<LocalGameServer> CallCatalogueTest::server;

TEST_F(CallCatalogueTest, EveryCallPostsItsRouteAndParametersAndItsReplyReachesTheModels) {
    // These follow the call's own parameters, in this order. They are kept apart from the rows so
    // that a change to the common parameters is made in one place.
    const Strings common = {"version", "protocol_version", "os", "time_zone_diff"};
    for (const CatalogueCase& row : Cases()) {
        // Adds the row's name to the failures inside the loop, which would otherwise point at the
        // same source lines for each call.
        SCOPED_TRACE(row.name);
        // A row that names shared models or members of its own gets a scripted reply. For a row
        // with neither, the server answers by its own rules, as in the purchases at the top of the
        // table.
        const bool scripted = row.shared != None || !row.members.empty();
        if (scripted) {
            // The reply has to be prepared before the call is sent, and under the route as posted,
            // without the leading slash. The result 1 and the error code 99 are the pair that the
            // success assertion further down expects from the server's own replies as well.
            ASSERT_TRUE(server->Fault({{"route", row.route},
                                       {"mode", "json"},
                                       {"result", 1},
                                       {"errorCode", 99},
                                       {"members", ScriptedReply(row)}}));
        }
        std::shared_ptr<CallBase> call = row.make(*context);
        ASSERT_NE(call, nullptr) << "no creator is bound";
        int ok = 0, fail = 0;
        call->Call([&ok](CallBase&) { ++ok; }, [&fail](CallBase&) { ++fail; });
        // Waits for either callback. A failed call thus ends the wait at once, and the assertion
        // below reports it with its result and error code.
        ASSERT_TRUE(context->calls->RunUntil([&] { return ok + fail > 0; }));
        // Comparing the three values as one tuple prints them together on failure. Being fatal in
        // the test's own body, it ends the whole loop, unlike an assertion inside a row's check.
        ASSERT_EQ((std::tuple{ok, call->result, call->errorCode}), (std::tuple{1, 1, 99}));

        const auto log = server->TakeLog();
        // Exactly one request is expected: a call sent twice would fail here even if its reply was
        // right. Taking the log in each round also leaves it empty for the next row.
        ASSERT_EQ(log.size(), 1u);
        const json& entry = log[0];
        EXPECT_EQ(entry["route"], row.route);
        EXPECT_EQ(entry["signature_ok"], true);
        Strings names = row.params;
        names.insert(names.end(), common.begin(), common.end());
        // Comparing the whole list checks the order of the parameters as well as their names, and
        // a surplus or missing one fails too. For the echo call the expected list is "voice"
        // followed by the four common names.
        EXPECT_EQ(entry["param_names"], json(names));
        const json& params = entry["params"];
        EXPECT_EQ((std::tuple{params["protocol_version"], params["os"]}), (std::tuple{json(2), json("ANDROID")}));
        EXPECT_TRUE(params["version"].is_number() && params["time_zone_diff"].is_number_integer()) << params.dump();
        // The echo call sends no session, so its presence is not required here; the list of names
        // above already settles that. Where there is one, the log shows it masked.
        if (params.contains("session")) {
            EXPECT_EQ(params["session"], "<redacted>");
        }
        // The log entry is constant JSON, where indexing a key that does not exist is not allowed,
        // so each name under values must also be among the row's params.
        for (const auto& [name, value] : row.values.items()) EXPECT_EQ(params[name], value) << name;

        if (scripted) ExpectSharedModelsFilled(row);
        // The row's own check comes last, once the models and the reply members are filled. It
        // receives the same context, so it can look at both.
        if (row.check) row.check(*call, *context);
    }
}

} // namespace

// Gives each call class a plain function of one signature, so that the tables below can store them
// side by side as function pointers.
template <class K>
bool IsMade(CatalogueTestContext& context) {
    return context.Make<K>() != nullptr;
}

TEST_F(CallCatalogueTest, TheInstallersBindTheCreatorsTheyNameAndNoOthers) {
    using namespace Tamsel::Core::Buildings;
    using namespace Tamsel::Core::Chests;
    // Built without BindUnboundCreators, so only what the installers themselves bind is available.
    // The fixture's own context would not do, as it has the additional creators.
    CatalogueTestContext installed(*server, Secret);
    using Made = bool (*)(CatalogueTestContext&);
    // Made is a function pointer type in this test and hides the template of the same name. The
    // routes serve as labels in the failure message and are not compared with the calls' own.
    const std::vector<std::pair<std::string, Made>> bound = {
        {"GameData/Refresh", &IsMade<CallGameDataRefresh>},
        {"echo", &IsMade<CallEcho>},
        {"/User/RefreshRanking", &IsMade<CallRefreshRanking>},
        {"User/FillWarehouse", &IsMade<CallUserFillWarehouse>},
        {"User/ConvertResource", &IsMade<CallUserConvertResource>},
        {"Buy/InApp", &IsMade<CallInApp>},
        {"Buy/InGame", &IsMade<CallInGame>},
        {"Progress/Set", &IsMade<CallProgressSet>},
        {"/Spin/Launch", &IsMade<CallSpinLaunch>},
        {"/ChatService/AddMessage", &IsMade<CallAddMessage>},
        {"/ChatService/GetHistory", &IsMade<CallGetHistory>},
        {"/Quests/Claim", &IsMade<CallQuestsClaim>},
        {"/Quests/Refresh", &IsMade<CallQuestsRefresh>},
        {"/InBox/Refresh", &IsMade<CallInBoxRefresh>},
        {"/InBox/Claim", &IsMade<CallInBoxClaim>},
        {"/InBox/Delete", &IsMade<CallInBoxDelete>},
        {"User/ChangeAvatar", &IsMade<CallChangeAvatar>},
        {"Sales/Purchase", &IsMade<CallPurchaseSale>},
        {"Sales/Refresh", &IsMade<CallRefreshSales>},
        {"IncrementalSales/Purchase", &IsMade<CallPurchaseIncrementalSale>},
        {"IncrementalSales/Refresh", &IsMade<CallRefreshIncrementalSales>},
        {"/ChestsService/StartOpen", &IsMade<CallStartOpen>},
        {"/ChestsService/OpenInstantly", &IsMade<CallOpenInstantly>},
        {"/ChestsService/FinishOpen", &IsMade<CallFinishOpen>},
        {"/FreeChestsService/FinishOpen", &IsMade<CallFinishOpenFree>},
        {"/ChestsService/FinishOpenInstantly", &IsMade<CallFinishOpenInstantly>},
        {"Friends/Invite", &IsMade<Friends::CallInvite>},
        {"Friends/Accept", &IsMade<Friends::CallAccept>},
        {"Friends/Delete", &IsMade<Friends::CallRemove>},
        {"Friends/Cancel", &IsMade<Friends::CallCancel>},
        {"Friends/Refresh", &IsMade<Friends::CallRefresh>},
        {"/CharacterService/EvolveCharacter", &IsMade<CallCharacterEvolve>},
    };
    for (const auto& [route, made] : bound) EXPECT_TRUE(made(installed)) << route;

    // Capturing starts after the bound calls have been tried, so the message looked for below
    // comes from the calls without a creator.
    Platform::Engine::LogCapture log;
    // A selection of the calls without an installer: two of the building calls represent the rest
    // of their group. A call that gains an installer moves from this table to the one above.
    const std::vector<std::pair<std::string, Made>> unbound = {
        {"User/ResolveAttribution", &IsMade<CallResolveAttribution>},
        {"Friends/SendGift", &IsMade<Friends::CallSendGift>},
        {"BuildingService/Create", &IsMade<CallCreate>},
        {"/BuildingService/Collect", &IsMade<CallCollect>},
        {"Item/Craft", &IsMade<Items::CallCraftItem>},
        {"/InventoryService/Move", &IsMade<Inventories::CallMove>},
        {"/InventoryService/Remove", &IsMade<Inventories::CallRemove>},
        {"/InventoryService/Swap", &IsMade<Inventories::CallSwap>},
    };
    for (const auto& [route, made] : unbound) EXPECT_FALSE(made(installed)) << route;
    // A refused call is not silent: besides the null, the log names the full class, which tells
    // the caller which creator is missing.
    EXPECT_TRUE(log.Contains("No call factory is registered for Tamsel::Core::Inventories::CallMove"));
}

TEST_F(CallCatalogueTest, AReplyFillsOnlyTheMembersTheCallDeclares) {
    // Set locally and left out of the reply below, so it shows that a profile in a reply is merged
    // into the model and does not replace it.
    context->player->nick.SetValue("before");
    // The reply mixes names used inside the call itself, such as its command, parameters, session
    // and remaining tries, with one legitimate member, the profile. Only the latter may have an
    // effect.
    ASSERT_TRUE(server->Fault({{"route", "Quests/Refresh"},
                               {"mode", "json"},
                               {"result", 1},
                               {"errorCode", 99},
                               {"members",
                                {{"command", "Evil/Route"},
                                 {"_command", "Evil/Route"},
                                 {"callParameters", {{"session", "stolen"}}},
                                 {"session", "stolen"},
                                 {"leftTries", 9},
                                 {"player", {{"resources", {{"gems", 7}}}}}}}}));
    auto call = context->Make<CallQuestsRefresh>();
    bool done = false;
    // No failure callback is given; a failed call leaves done false, so the wait below fails the
    // test.
    call->Call([&done](CallBase&) { done = true; }, nullptr);
    ASSERT_TRUE(context->calls->RunUntil([&] { return done; }));
    // The command keeps its leading slash on the client, whereas the server is told the route
    // without it.
    EXPECT_EQ(call->command(), "/Quests/Refresh");
    // The tries left stay at 3 and do not take the 9 offered by the reply.
    EXPECT_EQ(call->leftTries(), 3);
    // Fatal, because at() in the next line needs the entry to exist. The session must still be the
    // one of the settings, not "stolen".
    ASSERT_NE(call->callParameters.find("session"), call->callParameters.end());
    EXPECT_EQ(*call->callParameters.at("session").Text(), context->calls->settings.session());
    // Shows that the reply was really applied: without this, the unchanged values above could also
    // mean that it was dropped as a whole.
    EXPECT_EQ(context->player->resources().at("gems").Value(), 7);
    EXPECT_EQ(context->player->nick.Value(), "before");
}

TEST_F(CallCatalogueTest, PrizesOfADrawOrAChestReachTheBusBeforeTheOkCallback) {
    Strings order;
    // The subscription is made before the first call is sent, as the events to be recorded arise
    // while the replies are handled.
    auto& bus = context->calls->container.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
    bus.SubscribeToGlobalBus<Gachas::EventGachaCallSuccessful>([&order](const Gachas::EventGachaCallSuccessful& e) {
        order.push_back("prizes " + std::to_string(e.prizes.size()));
    });
    // The assertions return from the lambda without a value, which works because it returns
    // nothing. Each call is waited for before the next is sent, so the entries of two calls cannot
    // mix.
    const auto send = [&](std::shared_ptr<CallBase> call, const std::string& route) {
        // Prizes are put into each reply, also the one for StartOpen. The missing event of that
        // call is therefore due to its class and not to an empty reply.
        ASSERT_TRUE(server->Fault(
            {{"route", route}, {"mode", "json"}, {"result", 1}, {"errorCode", 99}, {"members", {{"prizes", Prizes}}}}));
        bool done = false;
        // The comma operator records the callback before setting the flag that ends the wait.
        call->Call([&](CallBase&) { order.push_back("ok " + route), done = true; }, nullptr);
        ASSERT_TRUE(context->calls->RunUntil([&] { return done; }));
    };
    send(context->Make<CallSpinLaunch>(), "Spin/Launch");
    send(context->Make<Chests::CallFinishOpen>(), "ChestsService/FinishOpen");
    // A call that opens nothing publishes nothing.
    send(context->Make<Chests::CallStartOpen>(), "ChestsService/StartOpen");
    // Reads as a sequence: each "prizes 1" stands right before the "ok" of its call, and the last
    // entry has none before it. An event published after the callback would swap two entries and
    // fail here.
    EXPECT_EQ(order, (Strings{"prizes 1", "ok Spin/Launch", "prizes 1", "ok ChestsService/FinishOpen",
                              "ok ChestsService/StartOpen"}));
}

TEST_F(CallCatalogueTest, NoIncrementalSalesEmptiesTheModelAndTheStoreBeforeTheOkCallback) {
    const json sales = {{"inc-1", {{"id", "inc-1"}}}, {"inc-2", {{"id", "inc-2"}}}};
    // The -1 tells a callback that never ran from a count that really is zero.
    struct Seen {
        int model = -1;
        int store = -1;
    };
    // Uses EXPECT and not ASSERT because it returns a value, which the fatal macros do not allow.
    const auto refresh = [&](bool none, const json& dynamicData) {
        EXPECT_TRUE(server->Fault({{"route", "IncrementalSales/Refresh"},
                                   {"mode", "json"},
                                   {"result", 1},
                                   {"errorCode", 99},
                                   {"members", {{"noIncrementalSales", none}, {"dynamicData", dynamicData}}}}));
        auto call = context->Make<CallRefreshIncrementalSales>();
        std::optional<Seen> seen;
        call->Call(
            [&](CallBase&) {
                // The counts are copied inside the ok callback. Read after the wait, they could
                // not show that the emptying came before the callback.
                seen = Seen{context->dynamicData->GetIncrementalSalesCount(), context->incrementalSales.Count()};
            },
            nullptr);
        EXPECT_TRUE(context->calls->RunUntil([&] { return seen.has_value(); }));
        // Without a callback this returns the pair of -1, which matches neither expectation below.
        return seen.value_or(Seen{});
    };
    const Seen filled = refresh(false, {{"incrementalSales", sales}});
    // The reply puts two sales into the model, while the store holds none, as nothing has been
    // registered in it yet.
    EXPECT_EQ((std::pair{filled.model, filled.store}), (std::pair{2, 0}));
    // Fills the store under the same two ids. If it stayed empty, the zero expected after the
    // second refresh would prove nothing about it.
    for (const auto& [id, record] : sales.items())
        context->incrementalSales.Register(id, std::make_shared<Tamsel::Core::Game::Base::System::IncrementalSale>());
    // The reply names no incremental sales; the ones held go all the same.
    const Seen emptied = refresh(true, json::object());
    // Both go from 2 to 0 although the dynamic data of this reply is an empty object, so the flag
    // alone causes the emptying.
    EXPECT_EQ((std::pair{emptied.model, emptied.store}), (std::pair{0, 0}));
    EXPECT_TRUE(context->dynamicData->IncrementalSales().empty());
}

TEST(CallCatalogueSetters, ASetterOfOnceKeepsTheFirstValueAndOthersReplaceTheirs) {
    // The call is constructed directly, without a container or a server, since the setters only
    // store parameters.
    Friends::CallInvite invite;
    Platform::Engine::LogCapture log;
    invite.SetNick("first");
    // The second nick is dropped and reported as an error in the log; the first value stays.
    // Callers who want another nick need a new call.
    invite.SetNick("second");
    EXPECT_EQ(*invite.callParameters.at("nick").Text(), "first");
    EXPECT_TRUE(
        log.Contains("\"nick\" of the call \"Friends/Invite\" may be set once only", Platform::Engine::LogType::Error));

    CallQuestsClaim claim;
    claim.SetQuest_id("q1");
    claim.SetQuest_group("g1");
    // Replaces "q1" and keeps the parameter's place: quest_id stays ahead of quest_group although
    // it was written last. The place matters, as parameters are sent in this order.
    claim.SetQuest_id("q2");
    EXPECT_EQ(*claim.callParameters.at("quest_id").Text(), "q2");
    Strings names;
    for (const auto& [name, value] : claim.callParameters) names.push_back(name);
    EXPECT_EQ(names, (Strings{"quest_id", "quest_group"}));
}
