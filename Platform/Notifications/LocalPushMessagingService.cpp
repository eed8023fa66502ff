/*
 * Plays the push service out of a local folder. Adding a token handler starts a routine that calls
 * it one frame later with the token, which Token loads or makes on first use. Adding a message
 * handler starts one shared routine, WatchInbox, which calls ReadInbox at each interval until no
 * handler is left; ReadInbox parses the files, moves them away and calls the handlers. Both kinds
 * of handler draw their ids from one counter, and both are looked up again just before a call, so
 * a removed handler is not called.
 */
#include "Platform/Notifications/LocalPushMessagingService.h"

#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Crypto/Hex.h"
#include "Platform/Crypto/SecureRandom.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSecondsRealtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace Platform::Notifications {

using Engine::Log;

namespace {

constexpr std::size_t TokenBytes = 32;
constexpr std::size_t MaxReported = 1024;

// Exactly 64 digits, lower case only: a kept token with capitals counts as damaged and is
// replaced.
bool IsToken(const std::string& text) {
    return text.size() == TokenBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsText(const nlohmann::json& value) { return value.is_string(); }

} // namespace

LocalPushMessagingService::LocalPushMessagingService(Engine::World& world, std::filesystem::path folder)
    : world(&world), files(std::move(folder)) {}

LocalPushMessagingService::LocalPushMessagingService(Engine::World& world)
    : LocalPushMessagingService(world, Engine::Application::persistentDataPath() / "push") {}

LocalPushMessagingService::~LocalPushMessagingService() = default;

void LocalPushMessagingService::CheckAndFixDependencies(CheckDone done) {
    if (!done) return;
    // The posted call holds a weak handle and not the service, so it does not keep the service
    // alive, and the answer is dropped if the service has gone before the queue runs it.
    std::weak_ptr<const void> living = alive;
    Async::MainThreadDispatcher::Post([living, done = std::move(done)] {
        if (!living.expired()) done(PushDependencyStatus::Available);
    });
}

const std::string& LocalPushMessagingService::Token() {
    if (tokenLoaded) return token;
    // Set before the work, so a failure is not tried again: later calls return the empty token.
    tokenLoaded = true;
    const std::filesystem::path path = files / "token";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!error && std::filesystem::is_regular_file(status)) {
        // Room for the 64 digits and a line end of up to two characters, which is stripped before
        // the check.
        if (std::optional<std::string> kept = Engine::ReadFile(path, TokenBytes * 2 + 2)) {
            while (!kept->empty() && (kept->back() == '\n' || kept->back() == '\r')) kept->pop_back();
            if (IsToken(*kept)) return token = *kept;
        }
        Log::Error("#Push# The push token in " + path.string() + " is not a token: a new one is made");
    } else if (!error && std::filesystem::exists(status)) {
        // Something other than a file holds the name, such as a directory or a link: it is left in
        // place and the token stays empty.
        Log::Error("#Push# The push token " + path.string() + " is not a regular file: no token this run");
        return token;
    }
    std::optional<Crypto::Bytes> random = Crypto::SecureRandom::Generate(TokenBytes);
    if (!random) {
        Log::Error("#Push# No random source for a push token: no token this run");
        return token;
    }
    token = Crypto::Hex::Encode(*random);
    // The device's address for pushes: the player's alone, as the preferences are.
    if (!Engine::WriteFileAtomic(path, token + "\n", Engine::PrivateFileMode))
        Log::Error("#Push# The push token cannot be kept in " + path.string() + ": it lasts this run only");
    return token;
}

int LocalPushMessagingService::AddTokenReceivedHandler(TokenHandler handler) {
    if (!handler) return 0;
    // Counted up before use, so the first id is 1 and 0 stays free to mean a refused handler.
    const int id = ++lastId;
    tokenHandlers.emplace(id, std::move(handler));
    Routines::RoutineScheduler::Of(*world).Start(*this, RaiseTokenLater(id));
    return id;
}

void LocalPushMessagingService::RemoveTokenReceivedHandler(int id) { tokenHandlers.erase(id); }

Routines::Routine LocalPushMessagingService::RaiseTokenLater(int id) {
    co_await Routines::NextFrame{};
    const std::string& known = Token();
    if (known.empty()) co_return;
    // The routine carries the id, not the handler: one removed during the wait is no longer found
    // and hears nothing.
    const auto handler = tokenHandlers.find(id);
    if (handler == tokenHandlers.end()) co_return;
    // A copy: the handler may remove itself.
    const TokenHandler call = handler->second;
    call(known);
}

int LocalPushMessagingService::AddMessageReceivedHandler(MessageHandler handler) {
    if (!handler) return 0;
    const int id = ++lastId;
    messageHandlers.emplace(id, std::move(handler));
    // One routine serves all message handlers; a second would read the inbox twice per interval.
    if (!watching) {
        watching = true;
        Routines::RoutineScheduler::Of(*world).Start(*this, WatchInbox());
    }
    return id;
}

void LocalPushMessagingService::RemoveMessageReceivedHandler(int id) { messageHandlers.erase(id); }

Routines::Routine LocalPushMessagingService::WatchInbox() {
    // Checked once per interval: if the last handler is removed and another added during one wait,
    // the same routine goes on, as watching is still true.
    while (!messageHandlers.empty()) {
        co_await Routines::WaitForSecondsRealtime(InboxIntervalSeconds);
        ReadInbox();
    }
    // Lets the next handler added start a new routine.
    watching = false;
}

bool LocalPushMessagingService::Parse(const std::string& text, PushMessage& message, std::string& reason) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    const auto data = json.find("data");
    if (data == json.end() || !data->is_object()) {
        reason = "no \"data\" object";
        return false;
    }
    // Values must be strings: {"data": {"n": 1}} is refused. On failure the message may be partly
    // filled, and the caller must drop it.
    for (const auto& [key, value] : data->items()) {
        if (!IsText(value)) {
            reason = "the data value of \"" + key + "\" is not a text";
            return false;
        }
        message.data.emplace(key, value.get<std::string>());
    }
    for (auto [key, field] : {std::pair{"messageId", &message.messageId}, std::pair{"from", &message.from}}) {
        const auto member = json.find(key);
        // Both members are optional and stay empty when missing.
        if (member == json.end()) continue;
        if (!IsText(*member)) {
            reason = std::string("\"") + key + "\" is not a text";
            return false;
        }
        *field = member->get<std::string>();
    }
    return true;
}

std::size_t LocalPushMessagingService::ReadInbox() {
    const std::filesystem::path inbox = files / "inbox";
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(inbox, error))) return 0;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(inbox, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    // Directory order is unspecified, so the paths are collected first and sorted as text:
    // "10.json" comes before "2.json". Collecting first also keeps the moves below from disturbing
    // the iteration.
    std::sort(entries.begin(), entries.end());
    std::size_t delivered = 0, read = 0;
    for (const std::filesystem::path& entry : entries) {
        if (read == MaxMessagesPerRead) break;
        if (entry.extension() != ".json" || entry.filename().string().starts_with(".")) continue;
        if (reported.contains(entry.string())) continue;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(entry, error))) {
            ReportOnce(entry, "is not a regular file: it is left alone");
            continue;
        }
        // Counts files that fail to parse too, but not skipped entries: of 20 new files, 16 are
        // taken now and 4 at the next look.
        ++read;
        std::string reason;
        std::optional<std::string> text = Engine::ReadFile(entry, MaxMessageBytes, &reason);
        PushMessage message;
        const bool parsed = text && Parse(*text, message, reason);
        // Moved before the handlers run, so a handler that calls ReadInbox does not get the same
        // message again.
        MoveToProcessed(entry);
        if (!parsed) {
            Log::Error("#Push# The inbox file " + entry.filename().string() + " is not a push message (" + reason +
                       "): it is not delivered");
            continue;
        }
        ++delivered;
        // Handlers may add or remove handlers while they run, so the loop goes over a copy. One
        // removed by an earlier handler is skipped by the check; one added waits for the next
        // message.
        const auto handlers = messageHandlers;
        for (const auto& [id, handler] : handlers)
            if (messageHandlers.contains(id)) handler(message);
    }
    return delivered;
}

void LocalPushMessagingService::MoveToProcessed(const std::filesystem::path& file) {
    const std::filesystem::path processed = files / "processed";
    std::error_code error;
    std::filesystem::create_directories(processed, error);
    // Replaces a file of the same name in processed/. The error of create_directories needs no
    // check of its own, as without the folder the rename fails.
    std::filesystem::rename(file, processed / file.filename(), error);
    if (!error) return;
    // Never read twice: a file that cannot be moved goes, or is reported and passed over from now on.
    std::filesystem::remove(file, error);
    if (error) ReportOnce(file, "cannot be moved to processed/: it is passed over");
}

void LocalPushMessagingService::ReportOnce(const std::filesystem::path& file, const std::string& reason) {
    // ReadInbox skips what is in this set, so clearing it at 1024 entries means those still in the
    // inbox are tried and reported again.
    if (reported.size() >= MaxReported) reported.clear();
    if (reported.insert(file.string()).second) Log::Error("#Push# The inbox entry " + file.string() + " " + reason);
}

} // namespace Platform::Notifications
