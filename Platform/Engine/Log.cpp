/*
 * Sends log messages to standard error and to registered listeners through one process-wide state,
 * made on first use. The four shorthand calls go through Write, which builds the entry, prints it
 * and copies the listener list under the mutex, then calls the copies with the mutex released. The
 * switches are atomics, so they change without taking the mutex.
 */
#include "Platform/Engine/Log.h"

#include "Platform/Common/Object.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    // Ids count up from 1 and are not reused, so removing a stale id takes nothing else out.
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<int> consoleMinimum{static_cast<int>(LogType::Log)};
};

LogState& State() {
    static LogState state;
    return state;
}

// Ranks types for the console filter, since the enum's own order puts Assert last: with a minimum
// of Error (2), Assert (2) still prints and Warning (1) does not.
int Severity(LogType type) {
    switch (type) {
    case LogType::Log: return 0;
    case LogType::Warning: return 1;
    case LogType::Assert: return 2;
    case LogType::Error: return 2;
    case LogType::Exception: return 3;
    }
    return 0;
}

} // namespace

const char* ToString(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
    }
    return "Log";
}

void Log::Info(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Log::Exception(std::string_view message, const Object* context) { Write(LogType::Exception, message, context); }

void Log::Write(LogType type, std::string_view message, const Object* context) {
    LogState& state = State();
    // Checked before the entry is built, so a disabled log costs neither the string copies nor the
    // context's ToString call.
    if (!state.enabled.load()) return;

    LogMessage entry{type, std::string(message), context ? context->ToString() : std::string()};
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.console.load() && Severity(type) >= Severity(static_cast<LogType>(state.consoleMinimum.load()))) {
            if (entry.context.empty())
                std::fprintf(stderr, "[%s] %s\n", ToString(type), entry.message.c_str());
            else
                std::fprintf(stderr, "[%s] %s (%s)\n", ToString(type), entry.message.c_str(), entry.context.c_str());
        }
        // The copies let a listener log, add or remove listeners itself; calling it under this
        // non-recursive mutex would deadlock. A listener removed after this point still gets this
        // message.
        listeners.reserve(state.listeners.size());
        for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    for (auto& listener : listeners) {
        // A listener must not take the log down with it.
        try {
            listener(entry);
        } catch (...) {
        }
    }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled.load(); }

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
void Log::SetConsoleMinimum(LogType minimum) { State().consoleMinimum = static_cast<int>(minimum); }

LogCapture::LogCapture() {
    // The listener holds this object's address, so the object must stay in place and unregister
    // itself when it goes.
    listenerId = Log::AddListener([this](const LogMessage& message) { messages.push_back(message); });
}

LogCapture::~LogCapture() { Log::RemoveListener(listenerId); }

bool LogCapture::Contains(std::string_view text, LogType type) const {
    return std::any_of(messages.begin(), messages.end(), [&](const LogMessage& m) {
        return m.type == type && m.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const LogMessage& m) { return m.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogType type) const {
    return static_cast<std::size_t>(
        std::count_if(messages.begin(), messages.end(), [&](const LogMessage& m) { return m.type == type; }));
}

} // namespace Platform::Engine
