#pragma once

#include "Core/Game/Video/Consent/IConsentService.h"

namespace Tamsel::Video::Consent {

// The consent service of a machine without the ad platform: there are no ads here, so consent is never
// required and no form is shown. Answers come through the main thread's queue, at its next pump (once a
// frame), as the platform's would.
class LocalConsentService final : public IConsentService {
public:
    void SetRaiseAdEventsOnMainThread(bool value) override { raiseOnMainThread = value; }
    void InitializeMainThreadDispatcher() override {}
    void RunOnMainThread(std::function<void()> work) override;
    void UpdateConsentInformation(const ConsentRequestParameters& parameters, Completion done) override;
    void LoadAndShowConsentFormIfRequired(Completion done) override;
    ConsentStatus Status() const override { return status; }

private:
    void Answer(Completion done) const;

    bool raiseOnMainThread = false;
    ConsentStatus status = ConsentStatus::Unknown;
};

} // namespace Tamsel::Video::Consent
