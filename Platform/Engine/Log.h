#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Object;
}

namespace Platform::Engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* ToString(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string message;
    // The name of the context object, empty when there is none.
    std::string context;
};

// The engine's log. Every layer below the game writes here directly; lines reach the console sink and every
// listener while logging is enabled. Messages are written as given: they are never used as formats.
// Safe to call from any thread; listeners are called on the thread that logs, outside the log's lock.
class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // The logger's switch: while off, nothing is written and no listener hears anything.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // The console sink (standard error). The lowest type it prints; LogType::Log prints everything.
    static void SetConsoleEnabled(bool enabled);
    static void SetConsoleMinimum(LogType minimum);
};

// Collects every line logged while it lives; for tests and tools.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages; }
    // True when a captured line of this type contains the text.
    bool Contains(std::string_view text, LogType type) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear() { messages.clear(); }

private:
    std::vector<LogMessage> messages;
    int listenerId;
};

} // namespace Platform::Engine
