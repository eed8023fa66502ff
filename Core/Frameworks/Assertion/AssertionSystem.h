#pragma once

#include "Core/Frameworks/Assertion/AssertionSystemSettings.h"
#include "Core/Frameworks/Assertion/IAssertionSystem.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <string>

namespace Tamsel::Frameworks::Assertion::Systems {

class AssertionSystem final : public IAssertionSystem {
public:
    using Interfaces =
        Platform::DI::InterfaceList<IAssertionSystem, Platform::DI::IInitializable, Platform::IDisposable>;

    AssertionSystem(const AssertionSystemSettings& settings, Analytics::IAnalyticsProvider& analyticsProvider);

    // Defaults repeated from the interface, so that calls through this type read the same.
    using IAssertionSystem::IsEqual;
    using IAssertionSystem::IsNotEqual;

    bool IsEqual(const Platform::Object* expected, const Platform::Object* received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsEqual(int expected, int received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsEqual(float expected, float received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsEqual(std::string_view expected, std::string_view received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsNotEqual(const Platform::Object* expected, const Platform::Object* received,
                    std::string_view errorMessage = {}, EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsNotEqual(int expected, int received, std::string_view errorMessage = {},
                    EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsNotEqual(float expected, float received, std::string_view errorMessage = {},
                    EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsNotEqual(std::string_view expected, std::string_view received, std::string_view errorMessage = {},
                    EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsTrue(bool received, std::string_view errorMessage = {}, EErrorMode errorMode = EErrorMode::OnFalse) override;
    bool IsFalse(bool received, std::string_view errorMessage = {},
                 EErrorMode errorMode = EErrorMode::OnFalse) override;

    // In development builds, a listener on the engine's log (it takes no action).
    void Initialize() override;
    void Dispose() override;

    // |a - b| below the larger of a millionth of the larger magnitude and eight of the smallest floats.
    static bool Approximately(float a, float b);

private:
    // Reports when the outcome is the one the mode names; returns the outcome.
    bool Check(bool outcome, EErrorMode mode, std::string_view errorMessage, const std::string& expectedOnFalse,
               const std::string& expectedOnTrue, const std::string& received);

    const AssertionSystemSettings& _settings;
    Analytics::IAnalyticsProvider& _analyticsProvider;
    int logListener = 0;
};

} // namespace Tamsel::Frameworks::Assertion::Systems
