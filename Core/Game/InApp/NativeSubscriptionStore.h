/*
 * Adapts the billing service's optional subscription information to the game's subscription
 * interface. The information is taken once at construction and not refreshed, so newer store data
 * needs a new object. The yes-or-no questions go through one helper, and the other getters fall
 * back to a fixed value when there is no information.
 */
#pragma once

#include "Core/Game/InApp/INativeSubscription.h"
#include "Platform/Store/SubscriptionInfo.h"

#include <optional>

namespace Tamsel::Core::InApp {

// A subscription over the billing service's information. Each question answers yes only when the store
// answers yes; without information, dates are the earliest date, periods and the remaining time zero, the
// cycles 0, the price none and every question no.
class NativeSubscriptionStore final : public INativeSubscription {
public:
    explicit NativeSubscriptionStore(std::optional<Platform::Store::SubscriptionInfo> info) : info(std::move(info)) {}

    Platform::DateTime GetPurchaseDate() const override {
        return info ? info->purchaseDate : Platform::DateTime::min();
    }
    bool IsSubscribed() const override { return Yes(&Platform::Store::SubscriptionInfo::subscribed); }
    bool IsExpired() const override { return Yes(&Platform::Store::SubscriptionInfo::expired); }
    bool IsCancelled() const override { return Yes(&Platform::Store::SubscriptionInfo::cancelled); }
    bool IsFreeTrial() const override { return Yes(&Platform::Store::SubscriptionInfo::freeTrial); }
    bool IsAutoRenewing() const override { return Yes(&Platform::Store::SubscriptionInfo::autoRenewing); }
    Platform::TimeSpan GetRemainingTime() const override { return info ? info->remainingTime : Platform::TimeSpan{}; }
    bool IsIntroductoryPricePeriod() const override {
        return Yes(&Platform::Store::SubscriptionInfo::introductoryPricePeriod);
    }
    Platform::TimeSpan GetIntroductoryPricePeriod() const override {
        return info ? info->introductoryPricePeriodLength : Platform::TimeSpan{};
    }
    std::int64_t GetIntroductoryPricePeriodCycles() const override {
        return info ? info->introductoryPricePeriodCycles : 0;
    }
    // An empty result has two causes: no information at all, or information that carries no
    // introductory price.
    std::optional<std::string> GetIntroductoryPrice() const override {
        return info ? info->introductoryPrice : std::nullopt;
    }
    // Without information this is the earliest date, which compares as long past although
    // IsExpired answers false; check that a subscription exists before comparing dates.
    Platform::DateTime GetExpireDate() const override { return info ? info->expireDate : Platform::DateTime::min(); }

private:
    // Takes the field to test as a member pointer. Anything but Yes reads as false, so
    // IsSubscribed and IsExpired can both be false, and a false answer does not prove the
    // opposite.
    bool Yes(Platform::Store::Answer Platform::Store::SubscriptionInfo::*question) const {
        return info && (*info).*question == Platform::Store::Answer::Yes;
    }

    std::optional<Platform::Store::SubscriptionInfo> info;
};

} // namespace Tamsel::Core::InApp
