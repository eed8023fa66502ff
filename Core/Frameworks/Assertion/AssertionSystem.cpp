/*
 * Compares an expected with a received value, returns whether the assertion holds, and can report
 * the result as an analytics event. Each public assertion works out its outcome and the texts for
 * both error modes, then hands them to Check, which alone decides whether to send. Reporting never
 * changes the returned value and a failed assertion does not stop the caller, who has to act on
 * the result. The texts are built before Check runs, so their cost is paid even when nothing is
 * sent.
 */
#include "Core/Frameworks/Assertion/AssertionSystem.h"

#include "Core/Game/Analytics/ErrorEvent.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/StackTrace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tamsel::Frameworks::Assertion::Systems {
namespace {

std::string ObjectText(const Platform::Object* o) { return o ? o->ToString() : "null"; }

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of any float fits in 32 characters. to_chars writes no terminating zero,
    // so the string is built from the range up to end.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

} // namespace

// Both arguments are kept as references and must outlive this object. A later change to the
// settings therefore takes effect at the next check.
AssertionSystem::AssertionSystem(const AssertionSystemSettings& settings,
                                 Analytics::IAnalyticsProvider& analyticsProvider)
    : _settings(settings), _analyticsProvider(analyticsProvider) {}

bool AssertionSystem::Approximately(float a, float b) {
    // The tolerance grows with the values: 1000000 and 1000000.5 are equal (0.5 against about 1),
    // while 1 and 1.00001 are not. The fixed floor is needed around zero, because for 0 and 0 the
    // relative part is 0 and the strict comparison below would fail. A NaN on either side makes
    // that comparison false, so NaN equals nothing, itself included.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

bool AssertionSystem::Check(bool outcome, EErrorMode mode, std::string_view errorMessage,
                            const std::string& expectedOnFalse, const std::string& expectedOnTrue,
                            const std::string& received) {
    // OnFalse reports an assertion that does not hold; otherwise one that does hold is reported.
    // IsEqual(3, 3) is thus silent under OnFalse, but due in the other mode with the expected text
    // "Not 3".
    const bool due = mode == EErrorMode::OnFalse ? !outcome : outcome;
    if (!due || !_settings.SendAnalyticOnError) return outcome;
    const std::string& expected = mode == EErrorMode::OnFalse ? expectedOnFalse : expectedOnTrue;
    // IsEqual(3, 4, "Bad") gives "Bad", then "Expected: 3 Received: 4" on the next line, then the
    // stack. With no message given, the text starts with the line break.
    std::string message = std::string(errorMessage) + "\nExpected: " + expected + " Received: " + received +
                          "\nStack: " + Platform::Engine::CurrentStackTrace(2);
    _analyticsProvider.SendEvent(
        Analytics::ErrorEvent("ASSERTION_FAILED", Analytics::ErrorEvent::ESeverity::Debug, std::move(message)));
    return outcome;
}

// Objects are compared by address, not by content: two separate objects with the same text are
// unequal, and two null pointers are equal.
bool AssertionSystem::IsEqual(const Platform::Object* expected, const Platform::Object* received,
                              std::string_view errorMessage, EErrorMode errorMode) {
    const std::string text = ObjectText(expected);
    return Check(expected == received, errorMode, errorMessage, text, "Not " + text, ObjectText(received));
}

bool AssertionSystem::IsEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) {
    const std::string text = std::to_string(expected);
    return Check(expected == received, errorMode, errorMessage, text, "Not " + text, std::to_string(received));
}

// Equality has a tolerance here, so a report under the other mode may show two slightly different
// numbers that counted as equal.
bool AssertionSystem::IsEqual(float expected, float received, std::string_view errorMessage, EErrorMode errorMode) {
    const std::string text = FloatText(expected);
    return Check(Approximately(expected, received), errorMode, errorMessage, text, "Not " + text, FloatText(received));
}

// Compares the characters, unlike the object overload. The views are copied into strings because
// Check takes its texts as strings.
bool AssertionSystem::IsEqual(std::string_view expected, std::string_view received, std::string_view errorMessage,
                              EErrorMode errorMode) {
    const std::string text(expected);
    return Check(expected == received, errorMode, errorMessage, text, "Not " + text, std::string(received));
}

// A null expected object needs texts of its own, since ToString cannot be called on it; ObjectText
// covers the received side.
bool AssertionSystem::IsNotEqual(const Platform::Object* expected, const Platform::Object* received,
                                 std::string_view errorMessage, EErrorMode errorMode) {
    const std::string onFalse = expected ? "Not " + expected->ToString() : "Not null";
    const std::string onTrue = expected ? "Not Not " + expected->ToString() : "null";
    return Check(expected != received, errorMode, errorMessage, onFalse, onTrue, ObjectText(received));
}

bool AssertionSystem::IsNotEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) {
    const std::string text = std::to_string(expected);
    return Check(expected != received, errorMode, errorMessage, text, "Not " + text, std::to_string(received));
}

bool AssertionSystem::IsNotEqual(float expected, float received, std::string_view errorMessage, EErrorMode errorMode) {
    const std::string text = FloatText(expected);
    // The exact negation of the float IsEqual: values within the tolerance fail here, and a NaN
    // always passes.
    return Check(!Approximately(expected, received), errorMode, errorMessage, "NOT " + text, "NOT Not " + text,
                 FloatText(received));
}

bool AssertionSystem::IsNotEqual(std::string_view expected, std::string_view received, std::string_view errorMessage,
                                 EErrorMode errorMode) {
    const std::string text(expected);
    return Check(expected != received, errorMode, errorMessage, text, "Not " + text, std::string(received));
}

// The received value is itself the outcome. Expected texts are in lower case and received ones
// capitalised, so a failure reads "Expected: true Received: False".
bool AssertionSystem::IsTrue(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    return Check(received, errorMode, errorMessage, "true", "false", received ? "True" : "False");
}

// The outcome is the inverse of the value: IsFalse(false) returns true. The received text still
// shows the value as passed in, not the outcome.
bool AssertionSystem::IsFalse(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    return Check(!received, errorMode, errorMessage, "false", "true", received ? "True" : "False");
}

void AssertionSystem::Initialize() {
    // A zero logListener means no listener is registered, so calling this again while one is held
    // does not add a second.
    if (Platform::Engine::Application::isDevelopmentBuild() && logListener == 0)
        logListener = Platform::Engine::Log::AddListener([](const Platform::Engine::LogMessage&) {});
}

void AssertionSystem::Dispose() {
    // Outside development builds there may be nothing to remove. Resetting to 0 makes a repeated
    // Dispose harmless and lets Initialize register again.
    if (logListener != 0) Platform::Engine::Log::RemoveListener(logListener);
    logListener = 0;
}

} // namespace Tamsel::Frameworks::Assertion::Systems
