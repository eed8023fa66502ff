/*
 * Translates the game's events into calls on the product-analytics service. SendEvent tries the
 * known event types in turn, and the first match decides the call; an event that matches none
 * passes through without a trace. Names, prices and ids that need a particular form are converted
 * by AnalyticsText on the way. The settings are asked again at each send, so the provider keeps no
 * on/off state of its own.
 */
#include "BaseGame/Analytics/ProductAnalyticsProvider.h"

#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "BaseGame/Analytics/AnalyticsText.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
#include "Platform/Analytics/IAdImpressionFeed.h"
#include "Platform/Analytics/IProductAnalyticsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Analytics {

using Service = Platform::Analytics::IProductAnalyticsService;

namespace {

// There is no default case, which lets a compiler warn when a new severity is left out. A value
// outside the enumeration, such as one cast from a number, leaves the switch and is sent as Error.
Service::ErrorSeverity SeverityOf(ErrorEvent::ESeverity severity) {
    switch (severity) {
    case ErrorEvent::ESeverity::Info: return Service::ErrorSeverity::Info;
    case ErrorEvent::ESeverity::Warning: return Service::ErrorSeverity::Warning;
    case ErrorEvent::ESeverity::Error: return Service::ErrorSeverity::Error;
    case ErrorEvent::ESeverity::Critical: return Service::ErrorSeverity::Critical;
    case ErrorEvent::ESeverity::Debug: return Service::ErrorSeverity::Debug;
    }
    return Service::ErrorSeverity::Error;
}

} // namespace

ProductAnalyticsProvider::ProductAnalyticsProvider(Service& service, const AnalyticsSettings& settings,
                                                   Platform::Analytics::IAdImpressionFeed* impressions)
    : service(&service), settings(&settings), impressions(impressions) {}

// The service and the settings are required and are kept as pointers, so they must outlive the
// provider; the impression feed is optional and may be null.
ProductAnalyticsProvider::ProductAnalyticsProvider(Platform::DI::DiContainer& container)
    : ProductAnalyticsProvider(container.Resolve<Service>(), container.Resolve<AnalyticsSettings>(),
                               container.TryResolve<Platform::Analytics::IAdImpressionFeed>()) {}

void ProductAnalyticsProvider::Initialize() {
    // The service is started before it is handed the feed; without a feed the impressions are
    // simply not enabled.
    service->Initialize();
    if (impressions) service->EnableMediationImpressions(*impressions);
    // The resource currencies of its settings stay as they are: a name with a letter is a valid resource id,
    // and the valid form of one without (its letters) would be empty, naming no currency.
}

bool ProductAnalyticsProvider::SendEvent(const IEvent& e) {
    // With analytics off the event is dropped, yet the answer is the same true as for one that was
    // sent.
    if (!settings->AnalyticsEnabled()) return true;
    if (const auto* design = dynamic_cast<const DesignEvent*>(&e)) {
        service->DesignEvent(AnalyticsText::DesignEventName(*design), design->Value);
    } else if (const auto* business = dynamic_cast<const BusinessEvent*>(&e)) {
        // The values are matched by position, so this order is part of the call: store, currency,
        // cents, item type, item id, screen, receipt, signature.
        service->BusinessEvent({std::string(Store), business->Currency, AnalyticsText::PriceInCents(business->Price),
                                business->ItemType, AnalyticsText::CleanItemId(business->ItemId), business->Screen,
                                business->Receipt, business->Signature});
    } else if (const auto* resource = dynamic_cast<const ResourceEvent*>(&e)) {
        const auto operation = resource->OperationType;
        // Without this check the conditional below would book any unknown operation as a Sink,
        // that is, as spending.
        if (operation != ResourceEvent::EType::Addition && operation != ResourceEvent::EType::Substraction) {
            Platform::Engine::Log::Error("#Analytics# A resource event of " + resource->ResourceType + " for " +
                                         resource->ItemType + "/" + resource->ItemId + " has the operation " +
                                         std::to_string(static_cast<int>(operation)) +
                                         ", neither an addition nor a subtraction: it is not sent");
            return true;
        }
        // The amount is passed on as it stands, with the direction given by the flow type; only
        // the resource type is put into valid form, not the item's type or id.
        service->ResourceEvent(
            operation == ResourceEvent::EType::Addition ? Service::FlowType::Source : Service::FlowType::Sink,
            AnalyticsText::ValidResourceId(resource->ResourceType), resource->ResourceAmount, resource->ItemType,
            resource->ItemId);
    } else if (const auto* error = dynamic_cast<const ErrorEvent*>(&e)) {
        // The limit itself still fits: a message of 8192 characters is sent whole, while one of
        // 8193 is cut to 8191.
        const bool tooLong = AnalyticsText::CharacterCount(error->Message) > MaxErrorCharacters;
        service->ErrorEvent(
            SeverityOf(error->Severity),
            tooLong ? AnalyticsText::FirstCharacters(error->Message, MaxErrorCharacters - 1) : error->Message);
    } else if (const auto* video = dynamic_cast<const VideoAdEvent*>(&e)) {
        // A video step has no value to report, hence the nullopt. A Saw step makes two calls, this
        // design event and then the ad event; the other actions make one.
        service->DesignEvent(AnalyticsText::VideoEventName(*video, ":", "Statistics"), std::nullopt);
        if (video->action == VIDEO_AD_EVENT_ACTION::Saw)
            service->AdEvent(Service::AdAction::RewardReceived, Service::AdType::RewardedVideo, video->adProvider,
                             video->zone);
    }
    return true;
}

} // namespace Tamsel::Analytics
