#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Object;
}

namespace Tamsel {

// The game layer's logging facade. Its public calls accept anything and write nothing, so the game layer's
// lines never reach the log; the Internal calls write to the engine's log. Messages are never used as
// formats: a "{0}" in a Format call is replaced by the sender's text, and braces are otherwise left alone.
class Debug {
public:
    static bool isDebugBuild();
    static void DisableLogs();
    static void EnableLogs();

    template <class... Args>
    static void Log(Args&&...) {}
    template <class... Args>
    static void LogFormat(Args&&...) {}
    template <class... Args>
    static void LogWarning(Args&&...) {}
    template <class... Args>
    static void LogWarningFormat(Args&&...) {}
    template <class... Args>
    static void LogError(Args&&...) {}
    template <class... Args>
    static void LogErrorFormat(Args&&...) {}
    template <class... Args>
    static void LogException(Args&&...) {}
    template <class... Args>
    static void Assert(Args&&...) {}
    template <class... Args>
    static void AssertFormat(Args&&...) {}
    static void Break() {}

    static void InternalLog(std::string_view message, const Platform::Object* sender = nullptr);
    static void InternalLogWarning(std::string_view message, const Platform::Object* sender = nullptr);
    static void InternalLogError(std::string_view message, const Platform::Object* sender = nullptr);
    static void InternalLogException(const std::exception& exception, const Platform::Object* sender = nullptr);
    static void InternalLogFormat(std::string_view message);
    static void InternalLogFormat(std::string_view message, const Platform::Object* sender);
    static void InternalLogWarningFormat(std::string_view message);
    static void InternalLogWarningFormat(std::string_view message, const Platform::Object* sender);
    static void InternalLogErrorFormat(std::string_view message);
    static void InternalLogErrorFormat(std::string_view message, const Platform::Object* sender);
    template <class... Args>
    static void InternalLogAssert(Args&&...) {}
    template <class... Args>
    static void InternalLogAssertFormat(Args&&...) {}

    // Lines in the engine's debug view; the distance of the four-argument form is not used.
    static void DrawLine(const glm::vec3& a, const glm::vec3& b);
    static void DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color);
    static void DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color, float distance);
    template <class... Args>
    static void DrawRay(Args&&...) {}

    // `value` cut into pieces of `length` characters, the last one holding the rest; no pieces for an empty
    // text or a length of 0 or less.
    static std::vector<std::string> Chop(std::string_view value, int length);
};

} // namespace Tamsel
