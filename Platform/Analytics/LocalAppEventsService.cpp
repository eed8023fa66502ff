/*
 * Turns each app-events call into one log entry: a name and a JSON object of arguments. Init
 * writes its own entry before it runs the completion, so calls made from the completion come after
 * "init" in the log.
 */
#include "Platform/Analytics/LocalAppEventsService.h"

#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/JsonLinesFile.h"

namespace Platform::Analytics {

LocalAppEventsService::LocalAppEventsService(std::unique_ptr<CallLog> log) : callLog(std::move(log)) {}

LocalAppEventsService::LocalAppEventsService()
    : LocalAppEventsService(std::make_unique<JsonLinesFile>(JsonLinesFile::DefaultPath(ServiceName))) {}

void LocalAppEventsService::Init(std::function<void()> onComplete) {
    log().Write({"init", "{}"});
    Ready(onComplete);
}

// The flag is set first, so a completion that asks IsInitialized gets true. An empty completion is
// allowed.
void LocalAppEventsService::Ready(const std::function<void()>& onComplete) {
    initialized = true;
    if (onComplete) onComplete();
}

void LocalAppEventsService::ActivateApp() { log().Write({"activateApp", "{}"}); }

void LocalAppEventsService::LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) {
    log().Write(
        {"logPurchase",
         CallArgs().Float("amount", amount).Text("currency", currency).Parameters("parameters", parameters).Json()});
}

void LocalAppEventsService::LogAppEvent(const std::string& name, std::optional<float> value,
                                        const EventParameters& parameters) {
    CallArgs args;
    args.Text("name", name);
    // A missing value leaves the member out, which keeps it distinct from a value of 0.
    if (value) args.Float("value", *value);
    log().Write({"logAppEvent", args.Parameters("parameters", parameters).Json()});
}

} // namespace Platform::Analytics
