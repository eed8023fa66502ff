/*
 * Takes a call from AddNewCall to its end. Dispatch either starts SendCall at once or gives the
 * call to the scheduler, from which SendLoop takes the next one. SendCall writes, signs and posts
 * the parameters and passes the response to HandleResponse, which dispatches the call again or
 * ends it: Conclude runs the call's own result path, and Finish releases its callbacks. inFlight
 * lists a call from the start of SendCall until Finish or a retry. Inject has to come before the
 * first call, and queued calls move only while the send loop runs.
 */
#include "Core/Game/Server/WebCallJsonEngine.h"

#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallException.h"
#include "Core/Game/Server/CallTextRedaction.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/Events/CallClientErrorEvent.h"
#include "Core/Game/Server/Events/CallProxyErrorEvent.h"
#include "Core/Game/Server/Events/CallServerErrorEvent.h"
#include "Core/Game/Server/Events/CallStartedEvent.h"
#include "Core/Game/Server/Events/CallSuccessEvent.h"
#include "Core/Game/Server/ISecuritySigner.h"
#include "Core/Game/Server/HttpExchange.h"
#include "Core/Game/Server/IWebCallScheduler.h"
#include "Core/Game/Server/WebCallJsonEngineSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"

#include <algorithm>
#include <array>

namespace Tamsel::Core {

using Platform::Engine::Log;
using Platform::Routines::Routine;
namespace Http = Platform::Http;
namespace Routines = Platform::Routines;

namespace {

// The "none" code of each rule area (99 the general one).
constexpr std::array<int, 14> NoneCodes = {99,   200,   300,   355,   500,   600,   1600,
                                           1700, 20000, 20100, 20200, 20300, 20400, 30100};

// The result is a view into the caller's text, not a copy, so that text has to outlive it. Text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Exactly one leading "/" is dropped: "/Spin/Launch" and "Spin/Launch" are posted to the same address.
std::string RouteOf(const std::string& command) {
    // The empty test comes first because front() on an empty string is undefined.
    return !command.empty() && command.front() == '/' ? command.substr(1) : command;
}

} // namespace

// Plain pointers are kept and never deleted here, so the resolved objects have to outlive the
// engine.
void WebCallJsonEngine::Inject(Platform::DI::DiContainer& container) {
    scheduler = &container.Resolve<IWebCallScheduler>();
    signer = &container.Resolve<ISecuritySigner>();
    json = &container.Resolve<Json::IJsonSystem>();
    settings = &container.Resolve<CoreServerSettings>();
    messageBus = &container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    _settings = container.TryResolve<WebCallJsonEngineSettings>();
}

void WebCallJsonEngine::Awake() { http.AttachTo(world()); }

void WebCallJsonEngine::Start() { InitEngine(); }

void WebCallJsonEngine::OnDestroy() {
    http.Detach();
    DropAll();
}

bool WebCallJsonEngine::IsNoneCode(int errorCode) {
    return std::find(NoneCodes.begin(), NoneCodes.end(), errorCode) != NoneCodes.end();
}

// Result 2 with code 300 gives false, and ApplyReply then announces a success; result 2 with code
// 301 gives true and becomes a server error event.
bool WebCallJsonEngine::IsServerReplyError(const CallBase& call) {
    return call.result != RESULT_OK && !IsNoneCode(call.errorCode);
}

void WebCallJsonEngine::AddNewCall(std::shared_ptr<CallBase> call) {
    if (!call) return;
    // The scheduler stands for the whole injection here: it is null until Inject has run.
    if (!scheduler) {
        Log::Error("#Server# The call engine has not been injected; \"" + call->command() + "\" is dropped.");
        return;
    }
    // Set here and not in Dispatch, because retries also pass through Dispatch and would get a
    // full count again each time.
    call->SetLeftTries(CallBase::Tries);
    Dispatch(std::move(call));
}

void WebCallJsonEngine::Dispatch(std::shared_ptr<CallBase> call) {
    if (call->priority() == ePriority::PRIORITY_NOW)
        Routines::StartRoutine(*this, SendCall(std::move(call)));
    else
        scheduler->AddRequest(std::move(call));
}

// A running loop is stopped first, so a repeated call leaves one loop; two loops would send two
// queued calls side by side.
void WebCallJsonEngine::InitEngine() {
    if (sendLoop.IsRunning()) Routines::StopRoutine(*this, sendLoop);
    sendLoop = Routines::StartRoutine(*this, SendLoop());
}

// StopAllRoutines ends the send loop too, so InitEngine has to follow it for later calls to be
// sent.
void WebCallJsonEngine::Stop() {
    DropAll();
    Routines::StopAllRoutines(*this);
    InitEngine();
}

bool WebCallJsonEngine::HasCallsInProgress() const {
    if (scheduler && scheduler->HasQueuedCalls()) return true;
    return std::any_of(inFlight.begin(), inFlight.end(), [](const std::weak_ptr<CallBase>& c) { return !c.expired(); });
}

void WebCallJsonEngine::DropAll() {
    // The calls are taken out one by one because each has callbacks to release. Nothing in this
    // method calls ProcessResult or notifies the bus.
    if (scheduler) {
        while (std::shared_ptr<CallBase> queued = scheduler->GetNextCallToProcess()) queued->ReleaseCallbacks();
        scheduler->Clear();
    }
    http.CancelAll();
    for (const std::weak_ptr<CallBase>& sending : inFlight)
        if (std::shared_ptr<CallBase> call = sending.lock()) call->ReleaseCallbacks();
    inFlight.clear();
}

Routine WebCallJsonEngine::SendLoop() {
    for (;;) {
        // An empty queue comes back to this wait; without it the loop would spin and never give
        // the frame back.
        co_await Routines::NextFrame{};
        std::shared_ptr<CallBase> call = scheduler ? scheduler->GetNextCallToProcess() : nullptr;
        if (!call) continue;
        Routines::RoutineHandle sending = Routines::StartRoutine(*this, SendCall(std::move(call)));
        // Waiting for the whole send is what keeps queued calls to one at a time.
        co_await sending;
        co_await Routines::NextFrame{};
    }
}

// The call is taken by value so that the routine itself owns it during the wait; inFlight holds it
// only weakly.
Routine WebCallJsonEngine::SendCall(std::shared_ptr<CallBase> call) {
    inFlight.push_back(call);
    // Made afresh on every try: a retry carries the parameters as they are now.
    Json::JsonResult<std::string> data = json->SerializeObject(call->callParameters);
    // Nothing has been posted at this point, so the call ends without a CallStartedEvent and
    // without using up a try.
    if (!data) {
        ReportClientError(
            call, CallException::FromMessage("the parameters cannot be written: " + data.Error().ToString()), {});
        call->result = RESULT_FATAL_ERROR;
        RunFailPath(call);
        Finish(call);
        co_return;
    }
    const std::string sign = signer->Sign(*data);
    // RouteOf drops the leading slash, so serverURL() has to end with one. The text posted as
    // "data" is the very text that was signed.
    HttpExchange exchange(
        http,
        Http::Request::PostForm(settings->serverURL() + RouteOf(call->command()), {{"data", *data}, {"data2", sign}}),
        requestTimeoutSeconds);
    // Sent on each try: a call posted three times is announced as started three times.
    messageBus->Notify(CallStartedEvent(call));
    co_await exchange.arrived;
    HandleResponse(call, exchange.response());
}

void WebCallJsonEngine::HandleResponse(const std::shared_ptr<CallBase>& call, const Http::Response& response) {
    call->httpStatus = response.status;
    // The HTTP status is stored but does not choose the path: an error page that arrives is
    // handled as a reply and is not sent again.
    if (response.received()) {
        ApplyReply(call, response.body);
        Finish(call);
        return;
    }
    // No response at all: the connection failed, broke off or timed out.
    call->SetLeftTries(call->leftTries() - 1);
    // Starting from 3, the first two failures leave 2 and 1 and send again; the third leaves 0 and
    // ends the call.
    const bool again = call->leftTries() > 0;
    Log::Warning("#Server# No response to \"" + call->command() + "\" (" + Http::ToString(response.failure) + ": " +
                 response.error + "); " + (again ? "it is sent again." : "no tries left."));
    if (again) {
        // The old entry goes before Dispatch, since a new SendCall adds its own and a later erase
        // could remove that one. Finish is skipped because the next try still needs the callbacks.
        std::erase_if(inFlight, [&](const std::weak_ptr<CallBase>& c) { return c.lock() == call; });
        Dispatch(call);
        return;
    }
    call->result = RESULT_FATAL_ERROR;
    call->errorCode = tamsel::ErrorCodes::ConnectionError;
    // When Conclude returns false it has already reported a client error, so the server error
    // event is left out.
    if (Conclude(call, response.body))
        messageBus->Notify(CallServerErrorEvent(call, tamsel::ErrorCodes::ConnectionError, response.body));
    Finish(call);
}

void WebCallJsonEngine::ApplyReply(const std::shared_ptr<CallBase>& call, const std::string& reply) {
    Json::JsonStatus status;
    try {
        // By the call's own class, so that its reply fields are filled too.
        status = json->PopulateObject(reply, static_cast<CallBase&>(*call));
    } catch (...) {
        ReportClientError(call, CallException::Capture(std::current_exception()), reply);
        call->result = RESULT_FATAL_ERROR;
        RunFailPath(call);
        return;
    }
    if (!status) {
        // Redacted here because ReportClientError writes this message to the log.
        HandleUnreadableReply(call, reply, CallTextRedaction::RedactReaderMessage(status.Error().ToString()));
        return;
    }
    // Kept before the call's OK path runs: a call that ends later may end within it.
    call->KeepReply(reply);
    if (!Conclude(call, reply)) return;
    // Such a call publishes its own end, success or failure.
    if (call->EndsLater()) return;
    call->KeepReply({});
    if (IsServerReplyError(*call))
        messageBus->Notify(CallServerErrorEvent(call, call->errorCode, reply));
    else
        messageBus->Notify(CallSuccessEvent(call, reply));
}

// Sorts the reply by its look: a cut-off "{..." is a client error, a page with "<html" or "<HTML"
// in it a proxy error, and anything else, empty text included, a connection error. The event goes
// out before Conclude runs the fail path.
void WebCallJsonEngine::HandleUnreadableReply(const std::shared_ptr<CallBase>& call, const std::string& reply,
                                              const std::string& why) {
    const std::string_view trimmed = Trimmed(reply);
    if (trimmed.starts_with('{')) {
        ReportClientError(call, CallException::FromMessage(why), reply);
    } else if (trimmed.find("<html") != std::string_view::npos || trimmed.find("<HTML") != std::string_view::npos) {
        call->errorCode = tamsel::ErrorCodes::ProxyError;
        messageBus->Notify(CallProxyErrorEvent(call));
    } else {
        call->errorCode = tamsel::ErrorCodes::ConnectionError;
        messageBus->Notify(CallServerErrorEvent(call, tamsel::ErrorCodes::ConnectionError, reply));
    }
    call->result = RESULT_FATAL_ERROR;
    Conclude(call, reply);
}

bool WebCallJsonEngine::Conclude(const std::shared_ptr<CallBase>& call, const std::string& reply) {
    try {
        call->ProcessResult();
        return true;
    } catch (...) {
        // An OK path that throws (the call's own reply handling, its OK callback) is followed by the fail path.
        ReportClientError(call, CallException::Capture(std::current_exception()), reply);
        // Overwritten before RunFailPath, which calls ProcessResult again while the call may still
        // hold RESULT_OK.
        call->result = RESULT_FATAL_ERROR;
        RunFailPath(call);
        return false;
    }
}

void WebCallJsonEngine::RunFailPath(const std::shared_ptr<CallBase>& call) {
    // A fail callback runs once, even when it throws.
    if (call->HasRunFailPath()) return;
    // An exception is logged and goes no further, so the callers still reach Finish.
    try {
        call->ProcessResult();
    } catch (...) {
        Log::Error("#Server# The fail path of \"" + call->command() +
                   "\" threw: " + CallException::Capture(std::current_exception()).message);
    }
}

void WebCallJsonEngine::ReportClientError(const std::shared_ptr<CallBase>& call, CallException exception,
                                          const std::string& reply) {
    Log::Warning("#Server# The reply to \"" + call->command() + "\" could not be applied: " + exception.message +
                 "\nReply: " + CallTextRedaction::Redact(reply));
    // The event carries the reply unredacted, so a handler that passes it on has to redact it. The
    // exception is moved only after its message has been logged.
    messageBus->Notify(CallClientErrorEvent(call, std::move(exception), reply));
}

// Entries whose calls no longer exist are swept out as well, so they do not pile up in inFlight.
void WebCallJsonEngine::Finish(const std::shared_ptr<CallBase>& call) {
    call->ReleaseCallbacks();
    std::erase_if(inFlight, [&](const std::weak_ptr<CallBase>& c) {
        const std::shared_ptr<CallBase> held = c.lock();
        return !held || held == call;
    });
}

} // namespace Tamsel::Core
