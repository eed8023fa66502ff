/*
 * Splits the service into two halves that do not touch each other: calls from the code under test
 * end up as text in `calls`, and the Raise methods send events out to the subscribers. Nothing
 * follows by itself, so ShowRewardedVideo opens no video and leaves `available` as it was; the
 * test plays the network's part step by step.
 */
#pragma once

#include "Platform/Ads/IAdMediationService.h"
#include "Platform/Ads/IRewardedVideoEvents.h"
#include "Platform/Ads/RewardedVideoSubscribers.h"
#include "Platform/Analytics/AdImpressionFeed.h"

#include <string>
#include <vector>

namespace Platform::Ads {

// FAKE for tests: records every call in order ("init GAME", "setConsent true", "showRewardedVideo" ...) and
// raises an event only when the test says so. `available` is its answer to IsRewardedVideoAvailable.
class RecordingAdMediation final : public IAdMediationService {
public:
    std::string ServiceName() const override { return "FakeMediation"; }
    std::string PlatformName() const override { return "fake_platform"; }
    std::string MediationNetwork() const override { return "fake_mediation"; }

    // A repeated subscription adds a line each time but only one entry, so compare `calls` for the
    // attempts and SubscriberCount for the result.
    void Subscribe(IRewardedVideoEvents& events) override {
        calls.push_back("subscribe");
        subscribers.Add(events);
    }
    void Unsubscribe(IRewardedVideoEvents& events) override {
        calls.push_back("unsubscribe");
        subscribers.Remove(events);
    }
    // Asking for the feed, the names or the availability leaves no line in `calls`.
    Analytics::IAdImpressionFeed& Impressions() override { return impressions; }

    void SetClientSideRewardCallbacks(bool enabled) override { Record("setClientSideRewardCallbacks", enabled); }
    void SetAdaptersDebug(bool enabled) override { Record("setAdaptersDebug", enabled); }
    void ValidateIntegration() override { calls.push_back("validateIntegration"); }
    // An empty id still leaves the space after the word: "setUserId ".
    void SetUserId(const std::string& userId) override { calls.push_back("setUserId " + userId); }
    void Init(const std::string& gameId) override { calls.push_back("init " + gameId); }
    void SetConsent(bool consent) override { Record("setConsent", consent); }
    void SetNetworkStateTracking(bool enabled) override { Record("setNetworkStateTracking", enabled); }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo() override { calls.push_back("showRewardedVideo"); }
    void OnApplicationPause(bool paused) override { Record("onApplicationPause", paused); }

    // The subscribers are called before this returns, so a test can check their reaction on the
    // next line.
    void RaiseShowFailed(int errorCode) {
        subscribers.Deliver([errorCode](IRewardedVideoEvents& e) { e.OnShowFailed(errorCode); });
    }
    void RaiseOpened() {
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnOpened(); });
    }
    void RaiseClosed() {
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnClosed(); });
    }
    void RaiseRewarded() {
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnRewarded(); });
    }
    // Only sends the event; set `available` as well if the subscriber is going to ask for it.
    void RaiseAvailable() {
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnAvailable(); });
    }
    void RaiseUnavailable() {
        subscribers.Deliver([](IRewardedVideoEvents& e) { e.OnUnavailable(); });
    }
    void RaiseImpression(const Analytics::AdImpression& impression) { impressions.Publish(impression); }

    std::size_t SubscriberCount() const { return subscribers.Count(); }

    // Grows until the test clears it.
    std::vector<std::string> calls;
    bool available = false;
    Analytics::AdImpressionFeed impressions;

private:
    // Gives one word and the value in lower case, such as "onApplicationPause false".
    void Record(const char* call, bool value) { calls.push_back(std::string(call) + (value ? " true" : " false")); }

    RewardedVideoSubscribers subscribers;
};

} // namespace Platform::Ads
