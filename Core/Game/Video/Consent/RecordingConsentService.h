#pragma once

#include "Core/Game/Video/Consent/IConsentService.h"

#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Video::Consent {

// FAKE for tests: records every call in order and keeps each completion until the test answers it, with or
// without an error. Work for the main thread runs at once.
class RecordingConsentService final : public IConsentService {
public:
    void SetRaiseAdEventsOnMainThread(bool value) override {
        calls.push_back(std::string("SetRaiseAdEventsOnMainThread ") + (value ? "true" : "false"));
    }
    void InitializeMainThreadDispatcher() override { calls.push_back("InitializeMainThreadDispatcher"); }
    void RunOnMainThread(std::function<void()> work) override {
        calls.push_back("RunOnMainThread");
        if (work) work();
    }
    void UpdateConsentInformation(const ConsentRequestParameters& parameters, Completion done) override {
        calls.push_back(std::string("UpdateConsentInformation underAge=") +
                        (parameters.tagForUnderAgeOfConsent ? "true" : "false"));
        pendingUpdate = std::move(done);
    }
    void LoadAndShowConsentFormIfRequired(Completion done) override {
        calls.push_back("LoadAndShowConsentFormIfRequired");
        pendingForm = std::move(done);
    }
    ConsentStatus Status() const override { return status; }

    // Answers the pending request; false when there is none.
    bool AnswerUpdate(std::optional<FormError> error = std::nullopt) { return Answer(pendingUpdate, std::move(error)); }
    bool AnswerForm(std::optional<FormError> error = std::nullopt) { return Answer(pendingForm, std::move(error)); }

    std::vector<std::string> calls;
    ConsentStatus status = ConsentStatus::Unknown;

private:
    static bool Answer(Completion& pending, std::optional<FormError> error) {
        if (!pending) return false;
        Completion done = std::exchange(pending, nullptr);
        done(error);
        return true;
    }

    Completion pendingUpdate;
    Completion pendingForm;
};

} // namespace Tamsel::Video::Consent
