/*
 * Carries a server call from sending to its end. Call checks that the object may be sent, adds the
 * common parameters and passes the call to the engine. Once a reply has filled result and
 * errorCode, ProcessResult picks the OK or the fail path, which tells the listener and runs the
 * matching callback. Failures also send an analytics event built from the call's parameters, with
 * secret ones left out. A call that ends later publishes its outcome through PublishLateEnd
 * instead.
 */
#include "Core/Game/Server/CallBase.h"

#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallTextRedaction.h"
#include "Core/Game/Server/Events/CallServerErrorEvent.h"
#include "Core/Game/Server/Events/CallSuccessEvent.h"
#include "Core/Game/Server/Events/OnCallAnotherDeviceError.h"
#include "Core/Game/Server/Events/OnCallBaseOk.h"
#include "Core/Game/Server/IServerCallEventsListener.h"
#include "Core/Game/Server/IWebCallEngine.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core {

using Platform::Engine::Log;
using Analytics::ErrorEvent;

// The listener is the one optional dependency, hence TryResolve here and the null checks wherever
// it is used. The others are used unchecked, so this must run before the call is sent.
void CallBase::Inject(Platform::DI::DiContainer& container) {
    callEngine = &container.Resolve<IWebCallEngine>();
    _gameSettings = &container.Resolve<GameSettings>();
    _analyticsProvider = &container.Resolve<Analytics::IAnalyticsProvider>();
    _messageBus = &container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    _serverTimeController = &container.Resolve<ServerTimeController>();
    _kernelSettings = &container.Resolve<KernelSettings>();
    _serverEventsListener = container.TryResolve<IServerCallEventsListener>();
    _jsonSystem = &container.Resolve<Json::IJsonSystem>();
}

void CallBase::Call(Callback actionOnOk, Callback actionOnFail) {
    std::shared_ptr<CallBase> self = weak_from_this().lock();
    // The lock gives null for a call that no shared_ptr owns, and callEngine is null until Inject
    // has run. A refused call runs neither callback, so a caller waiting for one gets only the log
    // entry.
    if (sent || !self || !callEngine) {
        Log::Error("#Server# The call \"" + _command +
                   "\" cannot be sent: " + (sent ? "it was sent already." : "it was not made through CallFactory."));
        return;
    }
    // Set before the listener and the engine see the call, so a second Call made from within
    // either is refused.
    sent = true;
    // These replace values already set under the same names, so a caller cannot override "version"
    // or "os".
    AddParameter("version", _gameSettings->APP_VERSION);
    AddParameter("protocol_version", 2);
    AddParameter("os", "ANDROID");
    AddParameter("time_zone_diff", _serverTimeController->GetHoursDifferenceWithServer());
    _actionOnOk = std::move(actionOnOk);
    _actionOnFail = std::move(actionOnFail);
    // Told before the engine gets the call, so that the start is reported ahead of any finish.
    if (_serverEventsListener) _serverEventsListener->OnServerCallStart(*this);
    callEngine->AddNewCall(std::move(self));
}

void CallBase::OnTerminatedOk() {
    _messageBus->Notify(OnCallBaseOk(weak_from_this().lock()));
    if (_serverEventsListener) _serverEventsListener->OnServerCallFinished(*this, true);
    // Taken out before it runs: a callback that stops the engine drops the call's callbacks meanwhile.
    if (Callback onOk = std::exchange(_actionOnOk, nullptr)) onOk(*this);
}

void CallBase::OnTerminatedFail() {
    // Set before the listener and the callback run, so HasRunFailPath is already true for whatever
    // they trigger.
    failPathRun = true;
    if (_serverEventsListener) _serverEventsListener->OnServerCallFinished(*this, false);
    if (Callback onFail = std::exchange(_actionOnFail, nullptr)) onFail(*this);
}

void CallBase::ProcessResult() {
    if (result == RESULT_OK) {
        OnTerminatedOk();
        return;
    }
    // Taken before subscribers and callbacks run, so the report shows the parameters as they stood
    // when the reply was processed.
    const std::optional<std::string> report = ParameterReport();
    if (errorCode == tamsel::ErrorCodes::ResultSessionAnotherDevice) {
        _messageBus->Notify(OnCallAnotherDeviceError(weak_from_this().lock()));
        SendErrorEvent("RESULT 2 ANOTHER DEVICE SESSION", report);
        // When the kernel blocks such calls, the listener hears of no finish and HasRunFailPath
        // stays false.
        if (!_kernelSettings->BlockCallOnInvalidSession()) OnTerminatedFail();
        return;
    }
    // The "2" is fixed text, not the value of result: an "echo" call whose result is still 0 also
    // reports "RESULT 2 ON CALL echo".
    SendErrorEvent("RESULT 2 ON CALL " + _command, report);
    OnTerminatedFail();
}

void CallBase::SendErrorEvent(const std::string& name, const std::optional<std::string>& report) {
    // Without a report there is nothing to send; the fail path runs all the same.
    if (report) _analyticsProvider->SendEvent(ErrorEvent(name, ErrorEvent::ESeverity::Warning, *report));
}

std::optional<std::string> CallBase::ParameterReport() const {
    Json::OrderedMap<std::string, std::string> texts;
    for (const auto& [name, value] : callParameters) {
        if (CallTextRedaction::IsSecretMember(name)) continue;
        std::string text = value.ToText(*_jsonSystem);
        if (name == "body") text = CallTextRedaction::ShortenBody(text);
        texts.insert_or_assign(name, std::move(text));
    }
    Json::JsonResult<std::string> written = _jsonSystem->SerializeObject(texts);
    // One text that cannot be written costs the whole report, not just its own entry.
    if (!written) return std::nullopt;
    return std::move(written).Value();
}

void CallBase::PublishLateEnd() {
    // Moved out of the call, so a second publish would carry an empty reply.
    std::string reply = std::exchange(keptReply, std::string());
    std::shared_ptr<CallBase> self = weak_from_this().lock();
    if (result == RESULT_OK)
        _messageBus->Notify(CallSuccessEvent(self, std::move(reply)));
    else
        _messageBus->Notify(CallServerErrorEvent(self, errorCode, std::move(reply)));
}

// A callback that captures the call's shared_ptr forms a cycle that keeps the call alive. Each
// ending takes out only its own callback, so after an OK end the fail callback still holds its
// captures until this runs.
void CallBase::ReleaseCallbacks() {
    _actionOnOk = nullptr;
    _actionOnFail = nullptr;
}

// Returns false so that AddParameterOnce can pass the refusal straight to its caller.
bool CallBase::RefuseRepeatedParameter(const std::string& parameter) const {
    Log::Error("#Server# The parameter \"" + parameter + "\" of the call \"" + _command +
               "\" may be set once only; the first value stays.");
    return false;
}

} // namespace Tamsel::Core
