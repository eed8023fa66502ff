/*
 * Passes purchases, video steps, tutorial completion and ad impression data to the secondary
 * analytics service. SendEvent works in two stages: the type tests choose a name and, for
 * impression data, parameters, and then a single guarded block logs them. Initialize has to come
 * first, as it gives the service the player's consent and sets the flag without which sends are
 * refused. A false answer means that the provider was not initialized or that logging threw;
 * ignored events answer true.
 */
#include "BaseGame/Analytics/SecondaryAnalyticsProvider.h"

#include "BaseGame/Analytics/AnalyticsText.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/ImpressionDataAdEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/TutorialCompletionEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
#include "Core/Game/Video/Consent/IConsentService.h"
#include "Platform/Analytics/ISecondaryAnalyticsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <exception>
#include <optional>

namespace Tamsel::Analytics {

using Platform::Analytics::EventParameters;
using Service = Platform::Analytics::ISecondaryAnalyticsService;

SecondaryAnalyticsProvider::SecondaryAnalyticsProvider(Service& service, ConsentLookup consent)
    : service(&service), consent(std::move(consent)) {}

// The consent service is looked up when Initialize runs, not here, so it may be bound after this
// provider is made. The lambda holds a reference to the container, which must still exist at that
// time.
SecondaryAnalyticsProvider::SecondaryAnalyticsProvider(Platform::DI::DiContainer& container)
    : SecondaryAnalyticsProvider(container.Resolve<Service>(), [&container] {
          return static_cast<const Video::Consent::IConsentService*>(
              container.TryResolve<Video::Consent::IConsentService>());
      }) {}

void SecondaryAnalyticsProvider::Initialize() {
    const Video::Consent::IConsentService* form = consent ? consent() : nullptr;
    // Denied is the fallback: an empty lookup, no consent service and any status but Obtained all
    // lead to it.
    const bool obtained = form && form->Status() == Video::Consent::ConsentStatus::Obtained;
    const Service::ConsentState state = obtained ? Service::ConsentState::Granted : Service::ConsentState::Denied;
    // One answer covers all four kinds of consent. The status is read only at this point, so
    // consent obtained later is passed on from here only if Initialize runs again.
    service->SetConsent(state, state, state, state);
    initialized = true;
}

bool SecondaryAnalyticsProvider::SendEvent(const IEvent& e) {
    // The event is not queued here; whoever sent it learns from the false that it was not taken.
    if (!initialized) return false;
    // The event's name at the service and its parameters; nothing for the events that are not its own.
    std::optional<std::string> name;
    std::optional<EventParameters> parameters;
    if (dynamic_cast<const DesignEvent*>(&e) || dynamic_cast<const ResourceEvent*>(&e) ||
        dynamic_cast<const ErrorEvent*>(&e)) {
        return true;
    } else if (const auto* business = dynamic_cast<const BusinessEvent*>(&e)) {
        name = "BUSSINESS_" + business->ItemType + "_" + AnalyticsText::CleanItemId(business->ItemId);
    } else if (const auto* video = dynamic_cast<const VideoAdEvent*>(&e)) {
        // A Printed step gets one fixed name, without the details of the video event; other
        // actions, Saw among them, get the composed name after "V_".
        name = video->action == VIDEO_AD_EVENT_ACTION::Printed
                   ? std::string("AD_IMPRESSION")
                   : "V_" + AnalyticsText::VideoEventName(*video, "_", "Stat");
    } else if (dynamic_cast<const TutorialCompletionEvent*>(&e)) {
        name = "TUTORIAL_COMPLETE";
    } else if (const auto* impression = dynamic_cast<const ImpressionDataAdEvent*>(&e)) {
        name = "ad_watch";
        parameters = EventParameters{{"currency", impression->Currency}, {"value", impression->Value},
                                     {"source", impression->Precision},  {"aclid", impression->AdNetwork},
                                     {"location", impression->Country},  {"item_id", impression->IDFA}};
    }
    if (!name) return true;
    // A standard exception from the service ends here as a log line and a false answer, so a
    // failed log doesn't interrupt the code that sent the event.
    try {
        if (parameters)
            service->LogEvent(*name, *parameters);
        else
            service->LogEvent(*name);
    } catch (const std::exception& error) {
        Platform::Engine::Log::Error("#Analytics# The secondary analytics service failed to log " + *name + ": " +
                                     error.what());
        return false;
    }
    return true;
}

} // namespace Tamsel::Analytics
