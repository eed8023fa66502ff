/*
 * Forwards the internal logging and line-drawing calls to the engine, and cuts text into pieces.
 * The plain log calls hand the sender on to `Log`, while the Format calls with a sender write its
 * text into the message and pass on only the finished string. Switching logs on or off acts on the
 * engine's log itself, so it affects more than the calls made through this class.
 */
#include "BaseGame/Debug/Debug.h"

#include "Platform/Common/Object.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/DebugDraw.h"
#include "Platform/Engine/Log.h"

namespace Tamsel {
namespace {

using Platform::Engine::Log;
using Platform::Engine::LogType;

// Replaces each "{0}" with the sender's text, or with nothing when the sender is null. The search
// resumes after the inserted text, so a sender whose own text contains "{0}" cannot make the loop
// endless. For "a {0} b" and "sender", the match at 2 is replaced and the search goes on from 8.
std::string FillSender(std::string_view message, const Platform::Object* sender) {
    std::string text(message);
    const std::string value = sender ? sender->ToString() : std::string();
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

} // namespace

bool Debug::isDebugBuild() { return Platform::Engine::Application::isDevelopmentBuild(); }
void Debug::DisableLogs() { Log::SetEnabled(false); }
void Debug::EnableLogs() { Log::SetEnabled(true); }

void Debug::InternalLog(std::string_view message, const Platform::Object* sender) { Log::Info(message, sender); }
void Debug::InternalLogWarning(std::string_view message, const Platform::Object* sender) {
    Log::Warning(message, sender);
}
void Debug::InternalLogError(std::string_view message, const Platform::Object* sender) { Log::Error(message, sender); }
void Debug::InternalLogException(const std::exception& exception, const Platform::Object* sender) {
    Log::Exception(exception.what(), sender);
}

void Debug::InternalLogFormat(std::string_view message) { Log::Info(message); }
void Debug::InternalLogFormat(std::string_view message, const Platform::Object* sender) {
    Log::Info(FillSender(message, sender));
}
void Debug::InternalLogWarningFormat(std::string_view message) { Log::Warning(message); }
void Debug::InternalLogWarningFormat(std::string_view message, const Platform::Object* sender) {
    Log::Warning(FillSender(message, sender));
}
void Debug::InternalLogErrorFormat(std::string_view message) { Log::Error(message); }
void Debug::InternalLogErrorFormat(std::string_view message, const Platform::Object* sender) {
    Log::Error(FillSender(message, sender));
}

void Debug::DrawLine(const glm::vec3& a, const glm::vec3& b) { Platform::Engine::DebugDraw::DrawLine(a, b); }
void Debug::DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color) {
    Platform::Engine::DebugDraw::DrawLine(a, b, color);
}
void Debug::DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color, float) {
    Platform::Engine::DebugDraw::DrawLine(a, b, color);
}

std::vector<std::string> Debug::Chop(std::string_view value, int length) {
    std::vector<std::string> pieces;
    if (length <= 0) return pieces;
    // Converted only after the check above: a negative length would become a huge size, and a step
    // of 0 would never end the loop.
    const std::size_t size = static_cast<std::size_t>(length);
    // `substr` stops at the end of the text, so "abcdefg" with 3 is cut at 0, 3 and 6 into "abc",
    // "def" and "g".
    for (std::size_t at = 0; at < value.size(); at += size) pieces.emplace_back(value.substr(at, size));
    return pieces;
}

} // namespace Tamsel
