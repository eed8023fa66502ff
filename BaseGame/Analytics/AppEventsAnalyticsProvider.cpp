#include "BaseGame/Analytics/AppEventsAnalyticsProvider.h"

#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "Core/Game/Analytics/AchievementUnlockedEvent.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/CheckoutInitiatedEvent.h"
#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/LevelAchievedEvent.h"
#include "Core/Game/Analytics/RateEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/TutorialCompletionEvent.h"
#include "Platform/Analytics/IAppEventsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Analytics {

using Platform::Analytics::EventParameters;
using Platform::Analytics::WidenFloat;
using Service = Platform::Analytics::IAppEventsService;

AppEventsAnalyticsProvider::AppEventsAnalyticsProvider(Service& service, const AnalyticsSettings& settings)
    : service(&service), settings(&settings) {}

AppEventsAnalyticsProvider::AppEventsAnalyticsProvider(Platform::DI::DiContainer& container)
    : AppEventsAnalyticsProvider(container.Resolve<Service>(), container.Resolve<AnalyticsSettings>()) {}

void AppEventsAnalyticsProvider::Initialize() {
    if (service->IsInitialized()) {
        service->ActivateApp();
        return;
    }
    service->Init([this, weak = std::weak_ptr<const int>(alive)] {
        if (!weak.expired()) service->ActivateApp();
    });
}

void AppEventsAnalyticsProvider::Resume() {
    if (service->IsInitialized()) service->ActivateApp();
}

bool AppEventsAnalyticsProvider::SendEvent(const IEvent& e) {
    if (!settings->AnalyticsEnabled()) return true;
    if (const auto* business = dynamic_cast<const BusinessEvent*>(&e)) {
        service->LogPurchase(business->Price, business->Currency,
                             {{"fb_num_items", std::int64_t{1}},
                              {"fb_content_type", business->ItemType},
                              {"fb_content_id", business->ItemId},
                              {"fb_currency", business->Currency}});
        return true;
    }
    if (dynamic_cast<const DesignEvent*>(&e) || dynamic_cast<const ResourceEvent*>(&e) ||
        dynamic_cast<const LevelAchievedEvent*>(&e))
        return false;
    if (dynamic_cast<const CompleteRegistrationEvent*>(&e)) {
        service->LogAppEvent("fb_mobile_complete_registration", std::nullopt, {});
    } else if (const auto* tutorial = dynamic_cast<const TutorialCompletionEvent*>(&e)) {
        service->LogAppEvent(
            "fb_mobile_tutorial_completion", std::nullopt,
            {{"fb_success", std::int64_t{tutorial->success ? 1 : 0}}, {"fb_content_id", tutorial->tutorialId}});
    } else if (const auto* checkout = dynamic_cast<const CheckoutInitiatedEvent*>(&e)) {
        service->LogAppEvent("fb_mobile_initiated_checkout", checkout->price,
                             {{"fb_num_items", std::int64_t{1}},
                              {"fb_content_type", checkout->itemType},
                              {"fb_content_id", checkout->itemId},
                              {"fb_currency", checkout->currency},
                              {"fb_payment_info_available", std::int64_t{checkout->isPaymentInfoAvailable ? 1 : 0}}});
    } else if (const auto* rate = dynamic_cast<const RateEvent*>(&e)) {
        service->LogAppEvent("fb_mobile_rate", rate->ratingValue,
                             {{"fb_content_type", rate->contentType},
                              {"fb_content_id", rate->contentId},
                              {"fb_max_rating_value", WidenFloat(rate->maxRatingValue)}});
    } else if (const auto* achievement = dynamic_cast<const AchievementUnlockedEvent*>(&e)) {
        service->LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt,
                             {{"fb_description", achievement->description}});
    }
    return true;
}

} // namespace Tamsel::Analytics
