#pragma once

#include "Platform/Notifications/IPushMessagingService.h"
#include "Platform/Routines/Routine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Platform::Engine {
class World;
}

namespace Platform::Notifications {

// The push-messaging service of a desktop. Its folder (push/ in the data folder) holds:
// - "token": the device's registration token, 64 hexadecimal digits made from the system's random source the
//   first time and kept (the player's alone to read); a handler added hears it in the next frame;
// - "inbox/": messages sent to the device, one JSON file each ("<name>.json": {"data": {text: text, ...},
//   "messageId": text, "from": text}), read every second of real time while a message handler is added, in the
//   order of their names, and moved to "processed/" whether they could be read or not. Only regular files of at
//   most MaxMessageBytes are read; a file that is not a message is logged, never handed over.
// The dependency check answers that the service is available, on the main thread's queue. The world runs the
// delayed work and must outlive the service.
class LocalPushMessagingService final : public IPushMessagingService {
public:
    static constexpr std::uintmax_t MaxMessageBytes = 64 * 1024;
    // Read in one look at the inbox; the others wait for the next.
    static constexpr std::size_t MaxMessagesPerRead = 16;
    static constexpr double InboxIntervalSeconds = 1.0;

    LocalPushMessagingService(Engine::World& world, std::filesystem::path folder);
    // Over push/ in the app's data folder.
    explicit LocalPushMessagingService(Engine::World& world);
    ~LocalPushMessagingService() override;

    void CheckAndFixDependencies(CheckDone done) override;
    int AddTokenReceivedHandler(TokenHandler handler) override;
    void RemoveTokenReceivedHandler(int id) override;
    int AddMessageReceivedHandler(MessageHandler handler) override;
    void RemoveMessageReceivedHandler(int id) override;

    // The kept token, made on first use; empty when none can be made.
    const std::string& Token();
    // Reads the inbox now (the service does every second); returns how many messages were handed over.
    std::size_t ReadInbox();

    const std::filesystem::path& folder() const { return files; }
    // Lets the routine scheduler drop the work of a service that has gone.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

private:
    Routines::Routine RaiseTokenLater(int id);
    Routines::Routine WatchInbox();
    // Reads a file's text into the message; false, with the reason, when it is not one.
    static bool Parse(const std::string& text, PushMessage& message, std::string& reason);
    void MoveToProcessed(const std::filesystem::path& file);
    void ReportOnce(const std::filesystem::path& file, const std::string& reason);

    Engine::World* world;
    std::filesystem::path files;
    std::string token;
    bool tokenLoaded = false;
    bool watching = false;
    int lastId = 0;
    std::map<int, TokenHandler> tokenHandlers;
    std::map<int, MessageHandler> messageHandlers;
    // Inbox entries that cannot be read or moved, reported once each (cleared when it grows large).
    std::set<std::string> reported;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Notifications
