/*
 * Answers consent requests on a machine with no ad platform: each request ends in an empty error,
 * posted to the main thread's queue.
 */
#include "Core/Game/Video/Consent/LocalConsentService.h"

#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Video::Consent {

void LocalConsentService::RunOnMainThread(std::function<void()> work) {
    Platform::Async::MainThreadDispatcher::Run(std::move(work));
}

void LocalConsentService::Answer(Completion done) const {
    // An empty completion is dropped here, because calling an empty std::function would throw
    // later, inside the queue.
    if (!done) return;
    Platform::Async::MainThreadDispatcher::Post([done = std::move(done)] { done(std::nullopt); });
}

void LocalConsentService::UpdateConsentInformation(const ConsentRequestParameters&, Completion done) {
    // Set before the answer is posted, so a completion that reads Status() finds NotRequired, not
    // Unknown.
    status = ConsentStatus::NotRequired;
    Platform::Engine::Log::Info("#Consent# No ad platform on this machine: consent is not required");
    Answer(std::move(done));
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Completion done) { Answer(std::move(done)); }

} // namespace Tamsel::Video::Consent
