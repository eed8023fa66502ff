#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tamsel::Video::Consent {

// What the ad platform knows of the player's consent to personalised ads.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// A failure of the consent service, as it reports it.
struct FormError {
    int errorCode = 0;
    std::string message;
};

struct ConsentRequestParameters {
    // The player is below the age of consent (the service then asks for nothing personal).
    bool tagForUnderAgeOfConsent = false;
};

// The ad platform's consent service: it brings its consent information up to date, shows its consent form
// when the information says one is required, and reports errors with a code and a message. Its callbacks come
// on the main thread once it is told to raise them there and its main-thread dispatcher is initialised.
class IConsentService {
public:
    // Called with no error on success.
    using Completion = std::function<void(const std::optional<FormError>& error)>;

    virtual ~IConsentService() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    virtual void InitializeMainThreadDispatcher() = 0;
    // Runs the work on the main thread (now when called there).
    virtual void RunOnMainThread(std::function<void()> work) = 0;

    virtual void UpdateConsentInformation(const ConsentRequestParameters& parameters, Completion done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
};

} // namespace Tamsel::Video::Consent
