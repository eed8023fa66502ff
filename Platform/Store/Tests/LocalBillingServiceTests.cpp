/*
 * Exercises the local store against real files in a temporary folder and a world stepped by hand.
 * SetUp writes the shipped product list, and Started builds a service, starts it and steps the
 * world once so that its first answers arrive. Tests then change the files under store/, start
 * purchases and step again, reading the outcome from the Listener's lines. Nothing is heard
 * between a request and the next step, so each expectation on an answer needs a step before it.
 */
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Store/IBillingListener.h"
#include "Platform/Store/LocalBillingService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Store;
using Lines = std::vector<std::string>;

// Paired with the catalogue in Started: "pack" is in both, "extra" only here and "gone" only
// there, so one product is left to sell. The "// about" member beside the list does not stop it
// from loading, whereas an unknown member inside a product does.
constexpr const char* Shipped = R"({"// about": "shipped", "products": [
  {"id": "pack", "title": "Pack", "description": "A pack", "price": 1.99, "currency": "USD", "priceText": "$1.99"},
  {"id": "extra", "title": "Extra", "description": "Not declared", "price": 3, "currency": "EUR", "priceText": "3 EUR"}
]})";

// What the store tells the game, one line each; a paid purchase is kept pending unless told otherwise.
struct Listener : IBillingListener {
    void OnInitialized() override { heard.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        heard.push_back("initialize failed " + std::string(ToString(reason)));
    }
    ProcessingAnswer ProcessPurchase(const BillingProduct& product) override {
        heard.push_back("paid " + product.id());
        // A copy, so that tests can still read the receipt after the service is gone.
        paid.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) override {
        heard.push_back("failed " + product.id() + " " + std::string(ToString(reason)));
    }
    Lines heard;
    std::vector<BillingProduct> paid;
    ProcessingAnswer answer = ProcessingAnswer::Pending;
};

class LocalBillingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must exist before a test writes "store/..." because opening a file for writing does not
        // create its folder. The shipped list goes outside it, so store/ starts without a
        // products.json of its own.
        std::filesystem::create_directories(store);
        folder.Write("shipped.json", Shipped);
    }

    std::unique_ptr<LocalBillingService> Started(Listener& to) {
        auto service =
            std::make_unique<LocalBillingService>(world, store, folder / "shipped.json", [] { return 1000.5; });
        service->Initialize({{"pack", "", ProductType::Consumable}, {"gone", "", ProductType::Consumable}}, to, false);
        // Needs a listener that has heard nothing yet, so each start in a test takes a fresh one.
        EXPECT_TRUE(to.heard.empty()) << "the store answers on a later frame";
        // One step delivers both the start's answer and the purchases handed back from an earlier
        // run.
        world.Step();
        return service;
    }
    // Writes the word as given, so cases can also try a trailing line break or a word that is no
    // mode.
    void Mode(const std::string& word) const { ASSERT_TRUE(Platform::Engine::WriteFileAtomic(store / "mode", word)); }
    nlohmann::json PendingFile() const {
        auto text = Platform::Engine::ReadFile(store / "pending.json");
        // A missing file gives JSON null, whose "purchases" also counts as empty.
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    Platform::Engine::World world;
    Platform::Testing::TemporaryFolder folder{"local-store"};
    // Built from `folder`, which must stay declared above it.
    std::filesystem::path store = folder / "store";
    Listener listener;
};

TEST_F(LocalBillingServiceTest, ItSellsTheCataloguesProductsOfItsOwnListElseTheShippedOne) {
    // Capturing begins before the start, since the warning about "gone" is logged during it.
    Platform::Engine::LogCapture log;
    auto service = Started(listener);
    EXPECT_EQ(listener.heard, Lines{"initialized"});
    ASSERT_EQ(service->Products().size(), 1u) << "only declared products, and only those the store has";
    const BillingProduct& pack = service->Products().front();
    EXPECT_EQ(pack.definition.storeSpecificId, "pack");
    EXPECT_EQ(pack.metadata.localizedTitle, "Pack");
    EXPECT_EQ(pack.metadata.localizedPriceString, "$1.99");
    EXPECT_EQ(pack.metadata.isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(pack.metadata.localizedPrice, 1.99);
    EXPECT_TRUE(log.Contains("does not sell the catalogue's product \"gone\"", Platform::Engine::LogType::Warning));

    // A price of 0 is accepted here, while the next test has -1 refused.
    folder.Write("store/products.json", R"({"products": [{"id": "pack", "title": "Own", "description": "",
        "price": 0, "currency": "JPY", "priceText": "0"}]})");
    Listener again;
    // The new service is started before the assignment destroys the old one, so both share the
    // world for that step.
    service = Started(again);
    ASSERT_EQ(service->Products().size(), 1u);
    EXPECT_EQ(service->Products().front().metadata.localizedTitle, "Own");
}

TEST_F(LocalBillingServiceTest, AProductListItCannotReadFailsTheStartAndIsLogged) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"no list", R"({"items": []})"},
        {"an unknown member", R"({"products": [{"id": "pack", "title": "", "description": "", "price": 1,
            "currency": "USD", "priceText": "", "colour": "red"}]})"},
        {"a negative price", R"({"products": [{"id": "pack", "title": "", "description": "", "price": -1,
            "currency": "USD", "priceText": ""}]})"},
        {"not a currency code", R"({"products": [{"id": "pack", "title": "", "description": "", "price": 1,
            "currency": "dollars", "priceText": ""}]})"},
        {"an id twice", R"({"products": [
            {"id": "pack", "title": "", "description": "", "price": 1, "currency": "USD", "priceText": ""},
            {"id": "pack", "title": "", "description": "", "price": 1, "currency": "USD", "priceText": ""}]})"},
        {"too long", std::string(LocalBillingService::MaxProductsBytes + 1, ' ')},
    };
    // The valid shipped list is there in each case, so a failure also shows that a broken list of
    // the store's own does not fall back to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("store/products.json", c.text);
        Platform::Engine::LogCapture log;
        Listener failed;
        auto service = Started(failed);
        EXPECT_EQ(failed.heard, Lines{"initialize failed NoProducts"});
        EXPECT_FALSE(service->IsInitialized());
        EXPECT_TRUE(service->Products().empty());
        EXPECT_TRUE(log.Contains("#Store#", Platform::Engine::LogType::Error));
    }
    // The path must be free, as create_symlink fails on an existing one. The link leads to the
    // valid shipped list, so its content cannot be what fails the start.
    std::filesystem::remove(store / "products.json");
    std::filesystem::create_symlink(folder / "shipped.json", store / "products.json");
    Listener linked;
    Started(linked);
    EXPECT_EQ(linked.heard, Lines{"initialize failed NoProducts"}) << "only a regular file is read";
}

TEST_F(LocalBillingServiceTest, EachPurchaseEndsAsTheModeSaysOnALaterFrame) {
    const struct {
        const char* mode; // null: no mode file
        std::string heard;
    } cases[] = {
        {nullptr, "paid pack"},
        {"approve\n", "paid pack"},
        {"cancel", "failed pack UserCancelled"},
        {"decline", "failed pack PaymentDeclined"},
        {"fail", "failed pack StoreError"},
        {"unreadable", "paid pack"},
        {"maybe", "failed pack StoreError"},
    };
    // One service runs through all the cases, which works because the mode file is read anew at
    // each purchase.
    auto service = Started(listener);
    // Paid purchases are forgotten at once, so none pile up as pending from case to case.
    listener.answer = ProcessingAnswer::Complete;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "no mode");
        if (c.mode)
            Mode(c.mode);
        else
            std::filesystem::remove(store / "mode");
        // Drops "initialized" and the previous case's lines, leaving just this purchase's answer
        // to compare.
        listener.heard.clear();
        listener.paid.clear();
        service->StartPurchase("pack");
        EXPECT_TRUE(listener.heard.empty());
        world.Step();
        EXPECT_EQ(listener.heard, Lines{c.heard});
    }
    listener.heard.clear();
    // The mode file still says "maybe", which ends a purchase with StoreError, so
    // ProductUnavailable shows that the missing product decides the answer.
    service->StartPurchase("extra");
    world.Step();
    EXPECT_EQ(listener.heard, Lines{"failed extra ProductUnavailable"}) << "not a product of the catalogue";
}

TEST_F(LocalBillingServiceTest, APaidPurchaseCarriesALocalReceiptAndStaysPendingUntilConfirmed) {
    auto service = Started(listener);
    service->StartPurchase("pack");
    // Asked before the world steps, while the first purchase is still open, so this one is
    // refused.
    service->StartPurchase("pack");
    world.Step();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(listener.heard, (Lines{"initialized", "paid pack", "failed pack PurchaseAlreadyOpen"}))
        << "one purchase at a time; the open one is still answered";
    ASSERT_EQ(listener.paid.size(), 1u);
    const BillingProduct& paid = listener.paid.front();
    EXPECT_TRUE(paid.hasReceipt);
    EXPECT_TRUE(paid.transactionId.starts_with("LOCAL-"));
    // Three parses follow because the receipt nests JSON as text twice: the receipt holds
    // "Payload" as a string, and the payload holds "json" as a string.
    const auto receipt = nlohmann::json::parse(paid.receipt);
    EXPECT_EQ(receipt["TransactionID"], paid.transactionId);
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(payload["signature"], "LOCAL");
    const auto order = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(order,
              (nlohmann::json{{"orderId", paid.transactionId}, {"productId", "pack"}, {"purchaseTime", 1000500}}));
    // The listener answered Pending, so the purchase must stay both in memory and in the file.
    EXPECT_EQ(service->PendingCount(), 1u);
    EXPECT_EQ(PendingFile()["purchases"][0]["transactionId"], paid.transactionId);
    // Masking with others_read leaves none only when other users may not read the file.
    EXPECT_EQ(std::filesystem::status(store / "pending.json").permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    Platform::Engine::LogCapture log;
    // An unknown transaction is just logged; the real purchase stays pending, as the next
    // confirmation relies on.
    service->ConfirmPurchase("pack", "LOCAL-unknown");
    EXPECT_TRUE(log.Contains("nothing to confirm", Platform::Engine::LogType::Warning));
    service->ConfirmPurchase("pack", paid.transactionId);
    EXPECT_EQ(service->PendingCount(), 0u);
    EXPECT_TRUE(PendingFile()["purchases"].empty());
}

TEST_F(LocalBillingServiceTest, APurchaseNeverConfirmedIsHandedBackAtTheNextStartUntilItIs) {
    {
        // The service goes at the end of this block, so the purchase lives on only in
        // pending.json.
        auto service = Started(listener);
        service->StartPurchase("pack");
        world.Step();
    }
    const std::string transaction = listener.paid.at(0).transactionId;
    // The order matters: answering Pending keeps the purchase for the second round, and answering
    // Complete there removes it before the last start.
    for (const ProcessingAnswer answer : {ProcessingAnswer::Pending, ProcessingAnswer::Complete}) {
        Listener next;
        next.answer = answer;
        auto service = Started(next);
        EXPECT_EQ(next.heard, (Lines{"initialized", "paid pack"})) << "after the start";
        ASSERT_EQ(next.paid.size(), 1u);
        EXPECT_EQ(next.paid.front().transactionId, transaction);
        // The stored receipt comes back unchanged; none is made anew.
        EXPECT_EQ(next.paid.front().receipt, listener.paid.front().receipt);
    }
    Listener last;
    Started(last);
    EXPECT_EQ(last.heard, Lines{"initialized"}) << "a purchase answered complete is forgotten";
}

TEST_F(LocalBillingServiceTest, ABrokenPendingFileIsMovedAsideAndTheStoreStartsWithoutIt) {
    // The first text is not valid JSON; the second is, but its purchase lacks a transaction id and
    // a receipt.
    for (const std::string& text : {std::string("[1, 2"), std::string(R"({"purchases": [{"productId": "pack"}]})")}) {
        SCOPED_TRACE(text);
        folder.Write("store/pending.json", text);
        Platform::Engine::LogCapture log;
        Listener fresh;
        auto service = Started(fresh);
        EXPECT_EQ(fresh.heard, Lines{"initialized"});
        // Both rounds share one folder, so the second also shows that a newer broken file replaces
        // the earlier "pending.json.bad".
        EXPECT_EQ(Platform::Engine::ReadFile(store / "pending.json.bad"), text);
        EXPECT_FALSE(std::filesystem::exists(store / "pending.json"));
        EXPECT_TRUE(log.Contains("are refused", Platform::Engine::LogType::Error));
    }
}

TEST_F(LocalBillingServiceTest, AnswersDueWhenTheServiceGoesAreDropped) {
    auto service = Started(listener);
    service->StartPurchase("pack");
    // Destroyed while the answer is still due; the step below must then leave the listener alone.
    service.reset();
    world.Step();
    EXPECT_EQ(listener.heard, Lines{"initialized"});
}

} // namespace
