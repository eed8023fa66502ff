/*
 * Defines checks that hand their outcome back to the caller instead of stopping the program. The
 * error mode selects which outcome is reported and leaves the returned value alone: 0 against 0
 * returns true in both modes, but is reported only under OnTrue. Implementations supply the
 * virtual overloads and the two lifecycle roles; the const char* forms are inline and end up in
 * the string_view ones.
 */
#pragma once

#include "Core/Frameworks/Assertion/EErrorMode.h"
#include "Platform/Common/Object.h"
#include "Platform/DI/Lifecycle.h"

#include <string_view>

namespace Tamsel::Frameworks::Assertion::Systems {

// Value checks that report a check whose outcome matches the error mode as the analytics error
// "ASSERTION_FAILED". Each returns its outcome whatever the mode, and never throws.
class IAssertionSystem : public Platform::DI::IInitializable, public Platform::IDisposable {
public:
    // Objects are the same when they are the same object (or both null).
    virtual bool IsEqual(const Platform::Object* expected, const Platform::Object* received,
                         std::string_view errorMessage = {}, EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    // Literal zeros come here and not to the object overload, since an exact match on int beats a
    // conversion to a null pointer.
    virtual bool IsEqual(int expected, int received, std::string_view errorMessage = {},
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    // An int with a float, or two doubles, fits the int and float overloads equally well and does
    // not compile without a cast.
    virtual bool IsEqual(float expected, float received, std::string_view errorMessage = {},
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(std::string_view expected, std::string_view received, std::string_view errorMessage = {},
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(const Platform::Object* expected, const Platform::Object* received,
                            std::string_view errorMessage = {}, EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(int expected, int received, std::string_view errorMessage = {},
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(float expected, float received, std::string_view errorMessage = {},
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(std::string_view expected, std::string_view received, std::string_view errorMessage = {},
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsTrue(bool received, std::string_view errorMessage = {},
                        EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    // True when the value is false, so the result is the opposite of what was passed in.
    virtual bool IsFalse(bool received, std::string_view errorMessage = {},
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;

    // Text overloads for literals, which would otherwise be ambiguous.
    bool IsEqual(const char* expected, const char* received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) {
        // A string_view must not be built from a null char pointer, so null becomes empty text and
        // cannot be told from "". The explicit views also select the virtual overload; raw
        // pointers would call this one again without end.
        return IsEqual(std::string_view(expected ? expected : ""), std::string_view(received ? received : ""),
                       errorMessage, errorMode);
    }
    bool IsNotEqual(const char* expected, const char* received, std::string_view errorMessage = {},
                    EErrorMode errorMode = EErrorMode::OnFalse) {
        return IsNotEqual(std::string_view(expected ? expected : ""), std::string_view(received ? received : ""),
                          errorMessage, errorMode);
    }
};

} // namespace Tamsel::Frameworks::Assertion::Systems
