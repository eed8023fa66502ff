/*
 * Receives the call engine's events from the global bus and turns them into analytics events.
 * Initialize connects the five handlers and Dispose disconnects them, with the subscribed flag
 * keeping the two in step. The four outcome handlers finish in SendReceived, which redacts the
 * reply itself and so is given the raw text; OnCallStarted writes out the call's parameters and
 * sends its event directly. Server and proxy errors go to the assertion system before analytics.
 */
#include "Core/Game/Server/WebCallJsonEngineEventsHandler.h"

#include "Core/Frameworks/Assertion/IAssertionSystem.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodesInverse.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallTextRedaction.h"
#include "Core/Game/Server/Events/CallClientErrorEvent.h"
#include "Core/Game/Server/Events/CallProxyErrorEvent.h"
#include "Core/Game/Server/Events/CallServerErrorEvent.h"
#include "Core/Game/Server/Events/CallStartedEvent.h"
#include "Core/Game/Server/Events/CallSuccessEvent.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Core {

using Analytics::DesignEvent;
using Analytics::ErrorEvent;

namespace {

// No failure for analytics: the "none" codes and the platform-link codes.
bool IsIgnoredCode(int code) {
    using tamsel::ErrorCodes;
    // IsServerReplyError already keeps the "none" codes out of the server errors that ApplyReply
    // sends; this test also covers events published elsewhere.
    return WebCallJsonEngine::IsNoneCode(code) || code == ErrorCodes::SocialNetworkLinkNone ||
           code == ErrorCodes::SocialNetworkLinkAlreadyExists || code == ErrorCodes::SocialNetworkLinkDoesNotExist;
}

// An event without a call gives an empty command, so the outcome handlers need no null check of
// their own.
std::string CommandOf(const std::shared_ptr<CallBase>& call) { return call ? call->command() : std::string(); }

} // namespace

// The members are references, so all four objects have to outlive the handler. Construction
// subscribes to nothing; events arrive only after Initialize.
WebCallJsonEngineEventsHandler::WebCallJsonEngineEventsHandler(
    Kernel::IMessageBusGlobalSubscriber& messageBus, Analytics::IAnalyticsProvider& analyticsProvider,
    const Json::IJsonSystem& jsonSystem, Frameworks::Assertion::Systems::IAssertionSystem& assertionSystem)
    : messageBus(messageBus), analyticsProvider(analyticsProvider), jsonSystem(jsonSystem),
      assertionSystem(assertionSystem) {}

WebCallJsonEngineEventsHandler::WebCallJsonEngineEventsHandler(Platform::DI::DiContainer& container)
    : WebCallJsonEngineEventsHandler(container.Resolve<Kernel::IMessageBusGlobalSubscriber>(),
                                     container.Resolve<Analytics::IAnalyticsProvider>(),
                                     container.Resolve<Json::IJsonSystem>(),
                                     container.Resolve<Frameworks::Assertion::Systems::IAssertionSystem>()) {}

void WebCallJsonEngineEventsHandler::Initialize() {
    // A repeated call does nothing, so no handler is registered twice.
    if (subscribed) return;
    subscribed = true;
    messageBus.SubscribeToGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallStarted);
    messageBus.SubscribeToGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallSuccess);
    messageBus.SubscribeToGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallServerError);
    messageBus.SubscribeToGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallClientError);
    messageBus.SubscribeToGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallProxyError);
}

// The bus was given this object's address, so this has to run before the handler is destroyed. The
// list mirrors the one in Initialize; a handler added only there would stay subscribed.
void WebCallJsonEngineEventsHandler::Dispose() {
    if (!subscribed) return;
    subscribed = false;
    messageBus.UnSubscribeFromGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallStarted);
    messageBus.UnSubscribeFromGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallSuccess);
    messageBus.UnSubscribeFromGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallServerError);
    messageBus.UnSubscribeFromGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallClientError);
    messageBus.UnSubscribeFromGlobalBus(this, &WebCallJsonEngineEventsHandler::OnCallProxyError);
}

// Slashes are replaced before the front is checked, so a leading slash is dropped as an
// underscore: "/Spin/Launch" becomes "/SPIN/LAUNCH", "_SPIN_LAUNCH", then "SPIN_LAUNCH". Just one
// is dropped, so "//a" gives "_A", and an empty command stays empty.
std::string WebCallJsonEngineEventsHandler::RouteName(const std::string& command) {
    std::string name = Game::Utils::StringExtensions::ToUpper(command);
    std::replace(name.begin(), name.end(), '/', '_');
    if (!name.empty() && name.front() == '_') name.erase(0, 1);
    return name;
}

void WebCallJsonEngineEventsHandler::SendReceived(const std::string& name, const std::string& reply,
                                                  std::vector<std::string> categories) {
    analyticsProvider.SendEvent(
        DesignEvent(name, {{"Received", CallTextRedaction::Redact(reply)}}, std::move(categories)));
}

void WebCallJsonEngineEventsHandler::OnCallStarted(const CallStartedEvent& e) {
    if (!e.Call) return;
    // The event brings the call and not the posted text, so the parameters are written again. If
    // that fails, the event still goes out with an empty "Sent".
    Json::JsonResult<std::string> sent = jsonSystem.SerializeObject(e.Call->callParameters);
    analyticsProvider.SendEvent(DesignEvent(RouteName(e.Call->command()),
                                            {{"Sent", sent ? CallTextRedaction::Redact(*sent) : std::string()}},
                                            {"Server", "Calls", "Started"}));
}

void WebCallJsonEngineEventsHandler::OnCallSuccess(const CallSuccessEvent& e) {
    SendReceived(RouteName(CommandOf(e.Call)), e.Reply, {"Server", "Calls", "Success"});
}

void WebCallJsonEngineEventsHandler::OnCallClientError(const CallClientErrorEvent& e) {
    const std::string command = CommandOf(e.Call);
    const std::string reply = CallTextRedaction::Redact(e.Reply);
    // The command is used as it stands here, while the design event below uses RouteName:
    // "/Spin/Launch" gives "CLIENT_ERROR_/Spin/Launch" and "SPIN_LAUNCH".
    analyticsProvider.SendEvent(ErrorEvent("CLIENT_ERROR_" + command, ErrorEvent::ESeverity::Critical,
                                           "Client failed to process reply for call " + command +
                                               ".\nException:" + e.Exception.message + "\nStack Trace:\n" +
                                               e.Exception.stackTrace + "\nReply:\n" + reply));
    // Takes e.Reply and not the local reply, because SendReceived does the redacting.
    SendReceived(RouteName(command), e.Reply, {"Server", "Calls", "Client Critical Failure"});
}

void WebCallJsonEngineEventsHandler::OnCallServerError(const CallServerErrorEvent& e) {
    // Comes before the assertion, so an ignored code is neither reported there nor sent to
    // analytics.
    if (IsIgnoredCode(e.ErrorCode)) return;
    const std::string command = CommandOf(e.Call);
    // Comparing with 0 fails for every other code, and that failure is how the error gets
    // reported.
    assertionSystem.IsEqual(0, e.ErrorCode, "Server call " + command + " failed with error " + e.ErrorId + ".");
    // The event is named after the error, or "Unknown" for a code without a name, and the route
    // moves to the last category.
    SendReceived(tamsel::ErrorCodesInverse::GetStringFromCode(e.ErrorCode, "Unknown"), e.Reply,
                 {"Server", "Calls", "Server Failure", RouteName(command)});
}

// There is no ignored-code check here, and the event name is fixed, so only the last category
// tells the routes apart.
void WebCallJsonEngineEventsHandler::OnCallProxyError(const CallProxyErrorEvent& e) {
    const std::string command = CommandOf(e.Call);
    assertionSystem.IsEqual(0, e.ErrorCode, "Server call " + command + " failed due to proxy or ISP error.");
    SendReceived("PROXY_ERROR", e.Reply, {"Server", "Calls", "Proxy Error", RouteName(command)});
}

} // namespace Tamsel::Core
