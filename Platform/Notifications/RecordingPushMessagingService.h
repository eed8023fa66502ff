#pragma once

#include "Platform/Notifications/IPushMessagingService.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Notifications {

// Fake for tests: counts the checks and keeps their callbacks until the test answers them, from whichever
// thread it likes; keeps the handlers, which the test raises tokens and messages to. While refuseHandlers is
// set, adding a handler fails as the service's library may.
class RecordingPushMessagingService final : public IPushMessagingService {
public:
    void CheckAndFixDependencies(CheckDone done) override {
        std::lock_guard lock(mutex);
        ++checks;
        pending.push_back(std::move(done));
    }

    // Answers every pending check; returns how many there were.
    int Answer(PushDependencyStatus status) {
        std::vector<CheckDone> answering;
        {
            std::lock_guard lock(mutex);
            answering.swap(pending);
        }
        for (auto& done : answering)
            if (done) done(status);
        return static_cast<int>(answering.size());
    }

    int CheckCount() const {
        std::lock_guard lock(mutex);
        return checks;
    }

    int AddTokenReceivedHandler(TokenHandler handler) override { return Add(tokenHandlers, std::move(handler)); }
    void RemoveTokenReceivedHandler(int id) override { tokenHandlers.erase(id); }
    int AddMessageReceivedHandler(MessageHandler handler) override { return Add(messageHandlers, std::move(handler)); }
    void RemoveMessageReceivedHandler(int id) override { messageHandlers.erase(id); }

    // To every handler added, in the order they were added.
    void RaiseToken(const std::string& token) {
        const auto handlers = tokenHandlers;
        for (const auto& [id, handler] : handlers) handler(token);
    }
    void RaiseMessage(const PushMessage& message) {
        const auto handlers = messageHandlers;
        for (const auto& [id, handler] : handlers) handler(message);
    }

    std::size_t TokenHandlerCount() const { return tokenHandlers.size(); }
    std::size_t MessageHandlerCount() const { return messageHandlers.size(); }

    bool refuseHandlers = false;

private:
    template <class H>
    int Add(std::map<int, H>& handlers, H handler) {
        if (refuseHandlers) return 0;
        handlers.emplace(++lastId, std::move(handler));
        return lastId;
    }

    mutable std::mutex mutex;
    std::vector<CheckDone> pending;
    int checks = 0;
    int lastId = 0;
    std::map<int, TokenHandler> tokenHandlers;
    std::map<int, MessageHandler> messageHandlers;
};

} // namespace Platform::Notifications
