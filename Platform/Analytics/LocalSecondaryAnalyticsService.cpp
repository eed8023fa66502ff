/*
 * Writes consent choices and events to the service's log as a call name with JSON arguments built
 * by CallArgs. The service keeps no state besides the log, so consent is recorded but does not
 * hold back later events.
 */
#include "Platform/Analytics/LocalSecondaryAnalyticsService.h"

#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/JsonLinesFile.h"

namespace Platform::Analytics {

namespace {

// Only Granted gives "granted"; any other value falls to "denied", so an unexpected state is never
// logged as consent.
const char* StateName(ISecondaryAnalyticsService::ConsentState state) {
    return state == ISecondaryAnalyticsService::ConsentState::Granted ? "granted" : "denied";
}

} // namespace

// The log is owned from here on and must not be null, since log() dereferences it unchecked.
LocalSecondaryAnalyticsService::LocalSecondaryAnalyticsService(std::unique_ptr<CallLog> log)
    : callLog(std::move(log)) {}

LocalSecondaryAnalyticsService::LocalSecondaryAnalyticsService()
    : LocalSecondaryAnalyticsService(std::make_unique<JsonLinesFile>(JsonLinesFile::DefaultPath(ServiceName))) {}

void LocalSecondaryAnalyticsService::SetConsent(ConsentState analyticsStorage, ConsentState adStorage,
                                                ConsentState adUserData, ConsentState adPersonalization) {
    log().Write({"setConsent", CallArgs()
                                   .Text("analyticsStorage", StateName(analyticsStorage))
                                   .Text("adStorage", StateName(adStorage))
                                   .Text("adUserData", StateName(adUserData))
                                   .Text("adPersonalization", StateName(adPersonalization))
                                   .Json()});
}

void LocalSecondaryAnalyticsService::LogEvent(const std::string& name) {
    log().Write({"logEvent", CallArgs().Text("name", name).Json()});
}

// The parameters are nested under their own member, so a parameter that is itself called "name"
// cannot collide with the event's name.
void LocalSecondaryAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
    log().Write({"logEvent", CallArgs().Text("name", name).Parameters("parameters", parameters).Json()});
}

} // namespace Platform::Analytics
