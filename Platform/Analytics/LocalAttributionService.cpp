/*
 * Plays the part of the attribution service on the local machine: calls go to a log, while the
 * install's id and conversion data come from files in a folder. Init stores the receiver, and the
 * first Start loads or makes the id and sets off the conversion data. With a world, the data waits
 * for the next frame and the id for an optional delay, both as routines; without one, both are
 * dealt with inside Start. Init has to come before the data is read, or there is no receiver to
 * tell.
 */
#include "Platform/Analytics/LocalAttributionService.h"

#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/IAttributionCallbacks.h"
#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace Platform::Analytics {

using Engine::Log;

namespace {

// Accepts 1 to MaxIdLength printable ASCII characters without spaces. Bytes from 0x80 up fail one
// of the two comparisons whether char is signed or not.
bool IsPlainId(const std::string& text) {
    return !text.empty() && text.size() <= LocalAttributionService::MaxIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

// `world` may be null, which makes Start do its work at once, and `folder` may be empty, which
// leaves out both the id and the conversion data.
LocalAttributionService::LocalAttributionService(std::unique_ptr<CallLog> log, Engine::World* world,
                                                 std::filesystem::path folder)
    : callLog(std::move(log)), world(world), files(std::move(folder)) {}

LocalAttributionService::LocalAttributionService(Engine::World& world)
    : LocalAttributionService(std::make_unique<JsonLinesFile>(JsonLinesFile::DefaultPath(ServiceName)), &world,
                              Engine::Application::persistentDataPath() / "attribution") {}

LocalAttributionService::~LocalAttributionService() = default;

void LocalAttributionService::Init(const std::string& appKey, const std::string& appId,
                                   IAttributionCallbacks& callbacks) {
    // Kept as a pointer and used after Init has returned, so the callbacks must still exist when
    // the conversion data is delivered.
    receiver = &callbacks;
    // The key is the app's credential at the service: whether one is set, never its text.
    log().Write({"init", CallArgs().Text("appId", appId).Bool("appKeySet", !appKey.empty()).Json()});
}

void LocalAttributionService::EnableTcfDataCollection(bool enabled) {
    log().Write({"enableTcfDataCollection", CallArgs().Bool("enabled", enabled).Json()});
}

void LocalAttributionService::Start() {
    log().Write({"start", "{}"});
    // A repeated Start is logged, but the id is not loaded again and the conversion data is not
    // delivered twice.
    if (started) return;
    started = true;
    if (files.empty()) return;
    // Empty when something other than a regular file stands at the id's path; the id then stays
    // unknown.
    std::string made = LoadOrMakeId();
    if (!made.empty()) {
        // The delay needs a world to run in; without one the id is known at once, whatever the
        // delay.
        if (idDelaySeconds > 0.0 && world)
            Routines::RoutineScheduler::Of(*world).Start(*this, LearnIdLater(std::move(made)));
        else
            LearnId(std::move(made));
    }
    // The routine puts the callback off to a later frame, so with a world the receiver is not
    // called from inside Start.
    if (world)
        Routines::RoutineScheduler::Of(*world).Start(*this, DeliverConversionData());
    else
        ReadConversionData();
}

void LocalAttributionService::LearnId(std::string value) {
    id = std::move(value);
    idKnown = !id.empty();
}

// The value is taken by copy because the coroutine keeps its parameters across the wait; a
// reference would point at a string that is gone once Start returns.
Routines::Routine LocalAttributionService::LearnIdLater(std::string value) {
    co_await Routines::WaitForSeconds(idDelaySeconds);
    LearnId(std::move(value));
}

Routines::Routine LocalAttributionService::DeliverConversionData() {
    co_await Routines::NextFrame{};
    ReadConversionData();
}

// Returns the id kept in the file or, failing that, a new one that it tries to keep. A missing
// file, or a status that cannot be read, passes both branches below and leads to a new id.
std::string LocalAttributionService::LoadOrMakeId() {
    const std::filesystem::path path = files / "id";
    std::error_code error;
    // The link itself is examined, not its target, so a symbolic link counts as no regular file
    // and is left alone.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!error && std::filesystem::is_regular_file(status)) {
        // The 2 extra bytes leave room for a "\r\n" after an id of full length, since line ends
        // are cut off before the check.
        if (std::optional<std::string> kept = Engine::ReadFile(path, MaxIdLength + 2)) {
            while (!kept->empty() && (kept->back() == '\n' || kept->back() == '\r')) kept->pop_back();
            if (IsPlainId(*kept)) return *kept;
        }
        Log::Error("#Analytics# The attribution id in " + path.string() + " is not a plain id: a new one is made");
    } else if (!error && std::filesystem::exists(status)) {
        Log::Error("#Analytics# The attribution id " + path.string() + " is not a regular file: it is left alone");
        return {};
    }
    std::string made = Engine::SystemInfo::NewRandomIdentifier();
    // A failed write still returns the new id, so this run has one; the next run finds no kept id
    // and makes another.
    if (!Engine::WriteFileAtomic(path, made + "\n"))
        Log::Error("#Analytics# The attribution id cannot be kept in " + path.string() + ": it lasts this run only");
    return made;
}

// Has three endings: with no file it returns without a log entry or a callback; a file that was
// read goes to the receiver as raw text, unparsed; anything else there is reported as a failure
// with its reason.
void LocalAttributionService::ReadConversionData() {
    const std::filesystem::path path = files / "conversion.json";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::exists(status)) return;
    std::string failure;
    std::optional<std::string> text;
    if (!std::filesystem::is_regular_file(status))
        failure = "the conversion data " + path.string() + " is not a regular file";
    else if (text = Engine::ReadFile(path, MaxConversionBytes, &failure); !text)
        failure = "the conversion data cannot be read: " + failure;
    // The entry holds the size and not the content, and it is written even if no receiver is set.
    log().Write({"conversionData", CallArgs()
                                       .Bool("received", text.has_value())
                                       .Integer("bytes", text ? static_cast<std::int64_t>(text->size()) : 0)
                                       .Json()});
    if (!text) Log::Error("#Analytics# " + failure);
    if (!receiver) return;
    if (text)
        receiver->OnConversionDataSuccess(*text);
    else
        receiver->OnConversionDataFail(failure);
}

// This id goes to the log alone; the install's own id stays as Start learned it.
void LocalAttributionService::SetCustomerUserId(const std::string& customerId) {
    log().Write({"setCustomerUserId", CallArgs().Text("id", customerId).Json()});
}

void LocalAttributionService::SetCurrencyCode(const std::string& code) {
    log().Write({"setCurrencyCode", CallArgs().Text("code", code).Json()});
}

// The data is logged here and not kept, so the entries of later events carry just their own
// values.
void LocalAttributionService::SetAdditionalData(const TextParameters& data) {
    log().Write({"setAdditionalData", CallArgs().Parameters("data", data).Json()});
}

void LocalAttributionService::SendEvent(const std::string& name, const TextParameters& values) {
    log().Write({"sendEvent", CallArgs().Text("name", name).Parameters("values", values).Json()});
}

// The revenue is already a double and goes in without the widening that floats need; a non-finite
// one is written as null.
void LocalAttributionService::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                           const std::string& currency, double revenue,
                                           const TextParameters& additional) {
    log().Write({"logAdRevenue", CallArgs()
                                     .Text("monetizationNetwork", monetizationNetwork)
                                     .Text("mediationNetwork", mediationNetwork)
                                     .Text("currency", currency)
                                     .Number("revenue", revenue)
                                     .Parameters("additional", additional)
                                     .Json()});
}

} // namespace Platform::Analytics
