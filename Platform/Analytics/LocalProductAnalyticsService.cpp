/*
 * Turns each product-analytics call into one entry of the service's log: the call's name plus its
 * arguments, which CallArgs builds into a JSON object in the order they are chained. Impressions
 * reach the same log by another path, a listener that EnableMediationImpressions leaves on the
 * feed. That listener may outlive the service, so it checks the service's `alive` token before it
 * touches anything else. The currency list is written out by Initialize and is not consulted when
 * a resource event is logged.
 */
#include "Platform/Analytics/LocalProductAnalyticsService.h"

#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/IAdImpressionFeed.h"
#include "Platform/Analytics/JsonLinesFile.h"

namespace Platform::Analytics {

namespace {

const char* SeverityName(IProductAnalyticsService::ErrorSeverity severity) {
    switch (severity) {
    case IProductAnalyticsService::ErrorSeverity::Info: return "Info";
    case IProductAnalyticsService::ErrorSeverity::Warning: return "Warning";
    case IProductAnalyticsService::ErrorSeverity::Error: return "Error";
    case IProductAnalyticsService::ErrorSeverity::Critical: return "Critical";
    case IProductAnalyticsService::ErrorSeverity::Debug: return "Debug";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer; it is
    // then logged as an error.
    return "Error";
}

} // namespace

// Takes ownership of the log, which must not be null: log() dereferences it unchecked on every
// call.
LocalProductAnalyticsService::LocalProductAnalyticsService(std::unique_ptr<CallLog> log,
                                                           std::vector<std::string> resourceCurrencies)
    : callLog(std::move(log)), currencies(std::move(resourceCurrencies)) {}

LocalProductAnalyticsService::LocalProductAnalyticsService(std::vector<std::string> resourceCurrencies)
    : LocalProductAnalyticsService(std::make_unique<JsonLinesFile>(JsonLinesFile::DefaultPath(ServiceName)),
                                   std::move(resourceCurrencies)) {}

void LocalProductAnalyticsService::Initialize() {
    TextParameters listed;
    // Parameters takes name and value pairs, so each currency is named by its index: a list
    // holding just "gems" is written as {"0":"gems"}. ResourceCurrencies() hands out the list
    // itself, so changes made through it before this call are included.
    for (std::size_t i = 0; i < currencies.size(); ++i) listed.emplace_back(std::to_string(i), currencies[i]);
    log().Write({"initialize", CallArgs().Parameters("resourceCurrencies", listed).Json()});
}

void LocalProductAnalyticsService::EnableMediationImpressions(IAdImpressionFeed& feed) {
    log().Write({"enableMediationImpressions", "{}"});
    // The subscription is never withdrawn, so the feed can call this after the service is
    // destroyed. The weak pointer is captured by value and stays valid then, while `this` does
    // not; the expiry check must therefore come before log().
    feed.Subscribe([this, weak = std::weak_ptr<const int>(alive)](const AdImpression& impression) {
        if (weak.expired()) return;
        log().Write({"impression", CallArgs()
                                       .Text("adUnit", impression.adUnit)
                                       .Text("adFormat", impression.adFormat)
                                       .Text("adNetwork", impression.adNetwork)
                                       .Text("instanceName", impression.instanceName)
                                       .Text("country", impression.country)
                                       .Number("revenueUsd", impression.revenueUsd)
                                       .Text("precision", impression.precision)
                                       .Json()});
    });
}

void LocalProductAnalyticsService::DesignEvent(const std::string& name, std::optional<float> value) {
    CallArgs args;
    args.Text("name", name);
    // Without a value the member is left out, which keeps "no value" distinct from 0. Float writes
    // 4.99f as 4.99, where widening it to double would show 4.98999977.
    if (value) args.Float("value", *value);
    log().Write({"designEvent", args.Json()});
}

// Only the lengths of the receipt and signature are logged, never their text: a receipt of
// "RECEIPT" becomes "receipt_length":7.
void LocalProductAnalyticsService::BusinessEvent(const StorePurchase& purchase) {
    log().Write({"businessEvent", CallArgs()
                                      .Text("store", purchase.store)
                                      .Text("currency", purchase.currency)
                                      .Integer("amount", purchase.amount)
                                      .Text("itemType", purchase.itemType)
                                      .Text("itemId", purchase.itemId)
                                      .Text("cartType", purchase.cartType)
                                      .LengthOf("receipt", purchase.receipt)
                                      .LengthOf("signature", purchase.signature)
                                      .Json()});
}

// The direction is carried by `flow` alone; the amount is written with whatever sign the caller
// gave.
void LocalProductAnalyticsService::ResourceEvent(FlowType flow, const std::string& currency, int amount,
                                                 const std::string& itemType, const std::string& itemId) {
    log().Write({"resourceEvent", CallArgs()
                                      .Text("flow", flow == FlowType::Source ? "Source" : "Sink")
                                      .Text("currency", currency)
                                      .Integer("amount", amount)
                                      .Text("itemType", itemType)
                                      .Text("itemId", itemId)
                                      .Json()});
}

void LocalProductAnalyticsService::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    log().Write({"errorEvent", CallArgs().Text("severity", SeverityName(severity)).Text("message", message).Json()});
}

void LocalProductAnalyticsService::AdEvent(AdAction, AdType, const std::string& adNetwork,
                                           const std::string& placement) {
    log().Write({"adEvent", CallArgs()
                                .Text("action", "RewardReceived")
                                .Text("adType", "RewardedVideo")
                                .Text("adNetwork", adNetwork)
                                .Text("placement", placement)
                                .Json()});
}

} // namespace Platform::Analytics
