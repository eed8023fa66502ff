/*
 * Plays a store on the local machine: the goods come from a JSON file, a small text file decides
 * how a purchase ends, and paid purchases stay on disk until they are done with. Initialize and
 * StartPurchase queue their work through Answer, and a frame later Start or Deliver runs it and
 * calls the listener. Start reads the products and the pending purchases, announces itself, then
 * hands the pending ones back. Deliver stores a paid purchase before Process offers it to the
 * listener, and Forget removes it once completed or confirmed. With an empty `files` path,
 * purchases are approved and kept in memory.
 */
#include "Platform/Store/LocalBillingService.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Store/IBillingListener.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <system_error>

namespace Platform::Store {

using Engine::Log;
using nlohmann::json;

namespace {

// Accepts the bytes 0x21 to 0x7e, so a space, a control character or a byte of a UTF-8 sequence
// fails. The test holds whether char is signed or not: a high byte is either negative or above
// 0x7f.
bool IsPlainId(const std::string& text) {
    return !text.empty() && text.size() <= LocalBillingService::MaxIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool IsCurrencyCode(const std::string& text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

enum class FileState { Missing, Regular, Other };

FileState StateOf(const std::filesystem::path& path) {
    std::error_code error;
    // Does not follow links: a symbolic link counts as Other even when it leads to a regular file,
    // and is therefore not read or written through.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::exists(status)) return FileState::Missing;
    return std::filesystem::is_regular_file(status) ? FileState::Regular : FileState::Other;
}

// The file's text when it is a regular file within the cap; the reason otherwise.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                       std::string& failure) {
    // A missing file ends here too, with the same text. Callers for which a missing file is normal
    // ask StateOf first.
    if (StateOf(path) != FileState::Regular) {
        failure = path.string() + " is not a regular file";
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> text = Engine::ReadFile(path, maxBytes, &reason);
    if (!text) failure = path.string() + ": " + reason;
    return text;
}

// The members of a record, comments ("//...") aside; false at a member the record does not know.
bool OnlyMembers(const json& record, std::initializer_list<const char*> known, std::string& failure) {
    // Needs an object: on a list, items() would give the positions "0", "1" and so on as keys. The
    // callers check is_object() before they come here.
    for (const auto& item : record.items()) {
        const std::string& key = item.key();
        if (key.starts_with("//")) continue;
        if (std::none_of(known.begin(), known.end(), [&](const char* name) { return key == name; })) {
            failure = "unknown member \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool Text(const json& record, const char* name, std::string& out, std::string& failure) {
    const auto found = record.find(name);
    // A missing member and one of another type get the same message; an empty text is accepted,
    // and the caller has to refuse it where it matters.
    if (found == record.end() || !found->is_string()) {
        failure = std::string("\"") + name + "\" must be a text";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

} // namespace

LocalBillingService::LocalBillingService(Engine::World& world, std::filesystem::path folder,
                                         std::filesystem::path shippedProducts, std::function<double()> utcNow)
    : world(&world), files(std::move(folder)), shippedProducts(std::move(shippedProducts)), utcNow(std::move(utcNow)) {
    // `this->` is needed: the plain name is the parameter, which has been moved from by now. The
    // clock gives seconds with their fraction, which MakeReceipt turns into milliseconds.
    if (!this->utcNow)
        this->utcNow = [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
}

LocalBillingService::LocalBillingService(Engine::World& world)
    : LocalBillingService(world, Engine::Application::persistentDataPath() / "store",
                          Engine::Application::dataPath() / "Store" / "products.json") {}

LocalBillingService::~LocalBillingService() = default;

// Takes `work` by value so that it lives in the coroutine's own frame; a reference would dangle
// after the wait, when Answer has long returned.
Routines::Routine LocalBillingService::Later(std::function<void()> work) {
    co_await Routines::NextFrame{};
    work();
}

// The listener's calls start from here, so it is not called from inside Initialize or
// StartPurchase even when the outcome is already known.
void LocalBillingService::Answer(std::function<void()> work) {
    Routines::RoutineScheduler::Of(*world).Start(*this, Later(std::move(work)));
}

void LocalBillingService::Initialize(const std::vector<CatalogueProduct>& catalogue, IBillingListener& given,
                                     bool libraryLogs) {
    listener = &given;
    logs = libraryLogs;
    // Makes the latest start win. When Initialize is called twice in one frame, both pieces of
    // work run in the next, but the first finds its serial one behind `startSerial` and does
    // nothing, so the listener hears a single answer. The catalogue is captured as a copy, as the
    // caller's list may be gone by then.
    const int serial = ++startSerial;
    Answer([this, serial, catalogue] {
        if (serial == startSerial) Start(catalogue);
    });
}

void LocalBillingService::Start(std::vector<CatalogueProduct> catalogue) {
    if (!ReadProducts(catalogue)) {
        // ReadProducts can fail before it touches `products`, which would leave the list of an
        // earlier start; a failed restart must not go on selling from it.
        initialized = false;
        products.clear();
        if (listener) listener->OnInitializeFailed(InitializationFailureReason::NoProducts);
        return;
    }
    // Read once per service. After that the list in memory is the newer one: it may hold purchases
    // that could not be written, and reading the file again on a restart would lose them.
    if (!pendingRead) ReadPending();
    // Set before the listener is called, so that it can look up products and start a purchase from
    // within OnInitialized.
    initialized = true;
    if (logs) Log::Info("#Store# The local store sells " + std::to_string(products.size()) + " products");
    if (listener) listener->OnInitialized();
    // Comes after OnInitialized because ProcessPurchase hands the listener products, which it
    // knows of only once the start is announced.
    HandBackPending();
}

bool LocalBillingService::ReadProducts(const std::vector<CatalogueProduct>& catalogue) {
    const std::filesystem::path own = files / "products.json";
    // Whatever stands at the player's own path wins over the shipped list, even a folder or a
    // broken file: the start then fails with a logged reason and does not quietly fall back.
    const std::filesystem::path path = !files.empty() && StateOf(own) != FileState::Missing ? own : shippedProducts;
    std::string failure;
    std::optional<std::string> text = ReadOwnFile(path, MaxProductsBytes, failure);
    if (!text) {
        Log::Error("#Store# The store's products cannot be read: " + failure);
        return false;
    }
    // Without exceptions a syntax error yields a discarded value, which is no object and so is
    // refused by the shape check below.
    const json document = json::parse(*text, nullptr, false);
    const auto refuse = [&](const std::string& why) {
        Log::Error("#Store# The store's products in " + path.string() + " are refused: " + why);
        return false;
    };
    if (!document.is_object() || !document.contains("products") || !document["products"].is_array())
        return refuse("not an object with a \"products\" list");
    if (!OnlyMembers(document, {"products"}, failure)) return refuse(failure);
    // Collected aside: one bad entry refuses the whole file, and `products` is not touched until
    // every entry has passed.
    std::vector<BillingProduct> sold;
    std::set<std::string> seen;
    for (const json& entry : document["products"]) {
        if (!entry.is_object()) return refuse("a product that is not an object");
        BillingProduct product;
        ProductMetadata& metadata = product.metadata;
        if (!OnlyMembers(entry, {"id", "title", "description", "price", "currency", "priceText"}, failure) ||
            !Text(entry, "id", product.definition.id, failure) ||
            !Text(entry, "title", metadata.localizedTitle, failure) ||
            !Text(entry, "description", metadata.localizedDescription, failure) ||
            !Text(entry, "currency", metadata.isoCurrencyCode, failure) ||
            !Text(entry, "priceText", metadata.localizedPriceString, failure))
            return refuse(failure);
        if (!IsPlainId(product.id())) return refuse("a product id must be a plain text of at most 128 characters");
        if (!seen.insert(product.id()).second) return refuse("the product \"" + product.id() + "\" is listed twice");
        if (!IsCurrencyCode(metadata.isoCurrencyCode))
            return refuse("the currency of \"" + product.id() + "\" is not an ISO code");
        const auto price = entry.find("price");
        if (price == entry.end() || !price->is_number() || !std::isfinite(price->get<double>()) ||
            price->get<double>() < 0.0)
            return refuse("the price of \"" + product.id() + "\" must be a number of at least 0");
        metadata.localizedPrice = price->get<double>();
        sold.push_back(std::move(product));
    }
    products.clear();
    // The catalogue decides the order and the selection. If the file sells a, b and c and the app
    // declares c, a and d, the result is c, a: b is left out silently and d with a warning.
    for (const CatalogueProduct& declared : catalogue) {
        auto found =
            std::find_if(sold.begin(), sold.end(), [&](const BillingProduct& p) { return p.id() == declared.id; });
        if (found == sold.end()) {
            Log::Warning("#Store# The local store does not sell the catalogue's product \"" + declared.id + "\"");
            continue;
        }
        BillingProduct product = *found;
        // The file supplies the id and the texts; the type and the store-specific id come from the
        // app's declaration, so they replace the entry's definition as a whole.
        product.definition = declared;
        if (product.definition.storeSpecificId.empty()) product.definition.storeSpecificId = declared.id;
        products.push_back(std::move(product));
    }
    if (products.empty()) {
        Log::Error("#Store# The local store sells none of the catalogue's products");
        return false;
    }
    return true;
}

// Takes the file whole or not at all. `failure` doubles as the verdict: while it is empty the
// entries read so far are good, and a text in it at the end sends the file to the refusal below.
void LocalBillingService::ReadPending() {
    pendingRead = true;
    pending.clear();
    if (files.empty()) return;
    const std::filesystem::path path = files / "pending.json";
    if (StateOf(path) == FileState::Missing) return;
    std::string failure;
    std::optional<std::string> text = ReadOwnFile(path, MaxPendingBytes, failure);
    std::vector<Pending> read;
    if (text) {
        const json document = json::parse(*text, nullptr, false);
        if (!document.is_object() || !document.contains("purchases") || !document["purchases"].is_array() ||
            !OnlyMembers(document, {"purchases"}, failure)) {
            // OnlyMembers has already named an unknown member; if it has not, the document's shape
            // was wrong and the general reason applies.
            if (failure.empty()) failure = "not an object with a \"purchases\" list";
        } else {
            for (const json& entry : document["purchases"]) {
                Pending purchase;
                if (!entry.is_object() || !OnlyMembers(entry, {"productId", "transactionId", "receipt"}, failure) ||
                    !Text(entry, "productId", purchase.productId, failure) ||
                    !Text(entry, "transactionId", purchase.transactionId, failure) ||
                    !Text(entry, "receipt", purchase.receipt, failure)) {
                    if (failure.empty()) failure = "a purchase that is not an object";
                    break;
                }
                if (!IsPlainId(purchase.productId) || !IsPlainId(purchase.transactionId) ||
                    purchase.receipt.size() > MaxReceiptLength) {
                    failure = "a purchase whose ids or receipt are not plain";
                    break;
                }
                read.push_back(std::move(purchase));
            }
            // Exactly MaxPendingPurchases is still accepted, since Deliver lets the list grow to
            // that number.
            if (failure.empty() && read.size() > MaxPendingPurchases) failure = "too many purchases";
        }
    }
    if (failure.empty()) {
        pending = std::move(read);
        return;
    }
    // Kept for a person to look at: it may hold paid purchases.
    const std::filesystem::path aside = files / "pending.json.bad";
    std::error_code error;
    if (StateOf(path) == FileState::Regular) std::filesystem::rename(path, aside, error);
    // Judged by whether the path is now free and not by `error`, so that the log tells where the
    // file really is. A link or a folder is not moved and counts as left in place.
    const bool kept = StateOf(path) == FileState::Missing;
    Log::Error("#Store# The pending purchases in " + path.string() + " are refused (" + failure + "); " +
               (kept ? "the file is kept as " + aside.string() : std::string("the file is left as it is")) +
               " and the store starts without pending purchases");
}

void LocalBillingService::WritePending() const {
    if (files.empty()) return;
    // Starts as an explicit list so that no purchases are written as [] and not as null, which
    // ReadPending would refuse. The file is rewritten in full at each change.
    json list = json::array();
    for (const Pending& purchase : pending)
        list.push_back({{"productId", purchase.productId},
                        {"transactionId", purchase.transactionId},
                        {"receipt", purchase.receipt}});
    const std::filesystem::path path = files / "pending.json";
    if (StateOf(path) == FileState::Other) {
        Log::Error("#Store# " + path.string() + " is not a regular file: the pending purchases last this run only");
        return;
    }
    // A failed write is logged and goes no further: the purchase carries on from memory, and the
    // next change tries the whole list again.
    if (!Engine::WriteFileAtomic(path, json{{"purchases", list}}.dump(2) + "\n", Engine::PrivateFileMode))
        Log::Error("#Store# The pending purchases cannot be written to " + path.string() + ": they last this run only");
}

void LocalBillingService::HandBackPending() {
    // A copy: the listener may confirm (and so remove) them as they come.
    const std::vector<Pending> due = pending;
    for (const Pending& purchase : due) {
        // Also true of a product the catalogue does not declare. The purchase stays in `pending`
        // and in the file, so a later start that sells the product hands it back.
        if (!FindProduct(purchase.productId)) {
            Log::Warning("#Store# A pending purchase of \"" + purchase.productId +
                         "\", which the store no longer sells, is kept");
            continue;
        }
        Process(purchase);
    }
}

// The pointer leads into `products` and holds until a start rebuilds or clears that list; code
// that calls the listener works on a copy of the product.
const BillingProduct* LocalBillingService::FindProduct(const std::string& productId) const {
    auto found =
        std::find_if(products.begin(), products.end(), [&](const BillingProduct& p) { return p.id() == productId; });
    return found == products.end() ? nullptr : &*found;
}

// Read anew for each delivery, so editing the file changes the next purchase without a restart. A
// missing or blank file approves, while an unreadable one or an unknown word fails, so a misspelt
// "aprove" does not pass as paid.
LocalBillingService::Mode LocalBillingService::NextOutcome() const {
    if (files.empty()) return Mode::Approve;
    const std::filesystem::path path = files / "mode";
    if (StateOf(path) == FileState::Missing) return Mode::Approve;
    std::string failure;
    std::optional<std::string> text = ReadOwnFile(path, MaxModeBytes, failure);
    if (!text) {
        Log::Error("#Store# The store's mode cannot be read (" + failure + "): the purchase fails");
        return Mode::Fail;
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto first = std::find_if_not(text->begin(), text->end(), blank);
    // base() gives the position just after the last character that is not blank. In " cancel\n"
    // `first` is 1 and `last` is 7, which leaves the six letters. In a text of blanks `first` is
    // the end and `last` the beginning, so the test below yields an empty word.
    const auto last = std::find_if_not(text->rbegin(), text->rend(), blank).base();
    const std::string word = first < last ? std::string(first, last) : std::string();
    if (word.empty() || word == "approve") return Mode::Approve;
    if (word == "cancel") return Mode::Cancel;
    if (word == "decline") return Mode::Decline;
    if (word == "fail") return Mode::Fail;
    if (word == "unreadable") return Mode::Unreadable;
    Log::Error("#Store# The store's mode \"" + word.substr(0, 32) +
               "\" is none of approve, cancel, decline, fail and unreadable: the purchase fails");
    return Mode::Fail;
}

void LocalBillingService::StartPurchase(const std::string& productId) {
    // Before a successful start no product is found, so such a purchase is answered with
    // ProductUnavailable. That reason also comes ahead of PurchaseAlreadyOpen.
    const BillingProduct* product = initialized ? FindProduct(productId) : nullptr;
    std::optional<PurchaseFailureReason> refused;
    if (!product)
        refused = PurchaseFailureReason::ProductUnavailable;
    else if (open)
        refused = PurchaseFailureReason::PurchaseAlreadyOpen;
    if (refused) {
        // Stands in for a product the store does not know: the listener gets the id it asked for,
        // with empty metadata.
        BillingProduct unknown;
        unknown.definition.id = productId;
        const BillingProduct answer = product ? *product : unknown;
        Answer([this, answer, reason = *refused] {
            if (listener) listener->OnPurchaseFailed(answer, reason);
        });
        return;
    }
    // Held until Deliver runs in the next frame. Of two purchases started in one frame the first
    // is delivered and the second is answered with PurchaseAlreadyOpen; the refusal leaves `open`
    // as it is.
    open = productId;
    Answer([this, productId] { Deliver(productId); });
}

void LocalBillingService::Deliver(const std::string& productId) {
    // Cleared before the listener is called, so that it can start the next purchase from within
    // its answer.
    open.reset();
    const BillingProduct* product = FindProduct(productId);
    if (!product) return;
    const Mode mode = NextOutcome();
    const auto fail = [&](PurchaseFailureReason reason) {
        const BillingProduct copy = *product;
        if (listener) listener->OnPurchaseFailed(copy, reason);
    };
    switch (mode) {
    case Mode::Cancel: return fail(PurchaseFailureReason::UserCancelled);
    case Mode::Decline: return fail(PurchaseFailureReason::PaymentDeclined);
    case Mode::Fail: return fail(PurchaseFailureReason::StoreError);
    case Mode::Approve:
    case Mode::Unreadable: break;
    }
    Pending purchase;
    purchase.productId = productId;
    // The transaction id is what Forget removes by, so it must differ between purchases, even two
    // of the same product.
    purchase.transactionId = "LOCAL-" + Engine::SystemInfo::NewRandomIdentifier();
    // Unreadable counts as paid and takes the same path as Approve, but its receipt is plain words
    // where the app would expect JSON.
    purchase.receipt =
        mode == Mode::Unreadable ? "a receipt nobody can read" : MakeReceipt(purchase.transactionId, productId);
    // Kept before the app hears of it: a run that ends now still has it at the next start.
    if (pending.size() >= MaxPendingPurchases) {
        // One more would make a list that ReadPending refuses as a whole at the next start, taking
        // the others with it.
        Log::Error("#Store# Too many purchases are pending: the purchase is refused");
        return fail(PurchaseFailureReason::StoreError);
    }
    pending.push_back(purchase);
    WritePending();
    Process(purchase);
}

// `purchase` must not be an element of `pending`, because the listener may confirm it during the
// call and so erase it; Deliver passes a local and HandBackPending an element of its copy.
void LocalBillingService::Process(const Pending& purchase) {
    const BillingProduct* known = FindProduct(purchase.productId);
    if (!known || !listener) return;
    BillingProduct product = *known;
    product.hasReceipt = true;
    product.receipt = purchase.receipt;
    product.transactionId = purchase.transactionId;
    // With the answer Pending the entry stays, in memory and on disk, until ConfirmPurchase or
    // until a later start hands it back and it is completed.
    if (listener->ProcessPurchase(product) == ProcessingAnswer::Complete) Forget(purchase.transactionId);
}

void LocalBillingService::ConfirmPurchase(const std::string& productId, const std::string& transactionId) {
    // Both ids have to match. Confirming the same purchase a second time finds nothing, logs the
    // warning and changes nothing.
    auto found = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
        return p.transactionId == transactionId && p.productId == productId;
    });
    if (found == pending.end()) {
        Log::Warning("#Store# No pending purchase of \"" + productId + "\" has the transaction \"" + transactionId +
                     "\": nothing to confirm");
        return;
    }
    Forget(transactionId);
}

void LocalBillingService::Forget(const std::string& transactionId) {
    const auto before = pending.size();
    std::erase_if(pending, [&](const Pending& p) { return p.transactionId == transactionId; });
    // Skips the write when nothing was removed, as when the listener has confirmed the purchase
    // inside ProcessPurchase and then still answers Complete.
    if (pending.size() != before) WritePending();
}

std::string LocalBillingService::MakeReceipt(const std::string& orderId, const std::string& productId) const {
    // Rounded down to whole milliseconds: 1.2345 seconds give 1234. The count since 1970 is far
    // beyond 32 bits, hence the 64-bit type.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(utcNow() * 1000.0));
    const json order = {{"orderId", orderId}, {"productId", productId}, {"purchaseTime", milliseconds}};
    const json payload = {{"json", order.dump()}, {"signature", Signature}};
    // JSON texts nested as strings: "Payload" is a text to be parsed again, and the "json" inside
    // it once more before the order's members can be read. "TransactionID" and the order's
    // "orderId" are the same value.
    return json{{"Store", "Local"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
}

} // namespace Platform::Store
