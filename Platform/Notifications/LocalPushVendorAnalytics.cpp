/*
 * Records each analytics call as one entry in a call log: the call's name with its arguments as
 * JSON built by CallArgs. Nothing is checked or filtered here; turning collection off is itself
 * just logged, and later calls are still written.
 */
#include "Platform/Notifications/LocalPushVendorAnalytics.h"

#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/JsonLinesFile.h"

namespace Platform::Notifications {

using Analytics::CallArgs;

// Takes ownership of the log, which must not be null: log() dereferences it without a check.
LocalPushVendorAnalytics::LocalPushVendorAnalytics(std::unique_ptr<Analytics::CallLog> log) : callLog(std::move(log)) {}

LocalPushVendorAnalytics::LocalPushVendorAnalytics()
    : LocalPushVendorAnalytics(
          std::make_unique<Analytics::JsonLinesFile>(Analytics::JsonLinesFile::DefaultPath(ServiceName))) {}

void LocalPushVendorAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    log().Write({"setAnalyticsCollectionEnabled", CallArgs().Bool("enabled", enabled).Json()});
}

void LocalPushVendorAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    log().Write({"setUserProperty", CallArgs().Text("name", name).Text("value", value).Json()});
}

void LocalPushVendorAnalytics::SetUserId(const std::string& id) {
    log().Write({"setUserId", CallArgs().Text("id", id).Json()});
}

void LocalPushVendorAnalytics::LogEvent(const std::string& name) {
    log().Write({"logEvent", CallArgs().Text("name", name).Json()});
}

} // namespace Platform::Notifications
