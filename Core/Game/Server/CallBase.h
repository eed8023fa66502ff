#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Core/Game/Server/CallParameter.h"
#include "Core/Game/Server/ePriority.h"
#include "Core/Game/Server/eResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Json {
class IJsonSystem;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core {

class IServerCallEventsListener;
class IWebCallEngine;
class KernelSettings;
class ServerTimeController;
struct GameSettings;

// One request to the game server: its route, its parameters in the order they were set, the tries left, and
// "result" and "errorCode" (plus a subclass's reply fields) filled from the reply. Made only through
// CallFactory (so that it is shared and injected), given its parameters, sent once with Call; the engine
// queues it, posts it, reads the reply onto it and runs its OK or fail path.
//
// A subclass sets its route in its constructor or Inject, adds setters for its parameters, lists its reply
// fields in a Describe of its own (starting with m.Base<...>() of its base), and has a nested Factory (see
// CallCreator.h). Reply members are written into the fields of the same names; members the class does not
// list are ignored.
class CallBase : public std::enable_shared_from_this<CallBase> {
public:
    // Either callback gets the call itself; a caller casts it to the class it made.
    using Callback = std::function<void(CallBase&)>;

    static constexpr int Tries = 3;

    CallBase() = default;
    virtual ~CallBase() = default;
    CallBase(const CallBase&) = delete;
    CallBase& operator=(const CallBase&) = delete;

    // A value of eResult: 0 until a reply says otherwise.
    int result = RESULT_FATAL_ERROR;
    Json::OrderedMap<std::string, CallParameter> callParameters;
    // -1 (NotImplemented) until a reply gives one.
    int errorCode = -1;
    // The HTTP status of the last response; 0 before one (or when none came). Not part of the reply.
    long httpStatus = 0;

    static void Describe(Json::Members<CallBase>& m) {
        m("result", &CallBase::result);
        m("errorCode", &CallBase::errorCode);
    }

    virtual void Inject(Platform::DI::DiContainer& container);

    int leftTries() const { return _leftTries; }
    void SetLeftTries(int value) { _leftTries = value; }
    const std::string& command() const { return _command; }
    ePriority priority() const { return _priority; }

    // Adds the common parameters, stores the callbacks (either may be empty) and hands the call to the
    // engine. A call is sent once; a second Call is refused with an error in the log.
    virtual void Call(Callback actionOnOk, Callback actionOnFail);
    // Publishes OnCallBaseOk, tells the listener and runs the OK callback. A subclass applies its own reply
    // data first and then runs this.
    virtual void OnTerminatedOk();
    // Tells the listener and runs the fail callback.
    virtual void OnTerminatedFail();
    // The OK path when result is 1, else the fail path with its analytics error event; for code 101 (the
    // session is used on another device) OnCallAnotherDeviceError first, and the fail callback only while the
    // kernel does not block calls on an invalid session.
    void ProcessResult();

    // Adds the parameter, or gives it the new value where it is present, keeping its place.
    void AddParameter(const std::string& parameter, const std::string& value) { Set(parameter, CallParameter(value)); }
    template <class K>
    void AddParameter(const std::string& parameter, K&& value) {
        Set(parameter, CallParameter(std::forward<K>(value)));
    }
    // For the setters that may be used once per call: adds the parameter when absent; a name already
    // present is a programming error, logged, and the first value stays.
    template <class K>
    bool AddParameterOnce(const std::string& parameter, K&& value) {
        if (callParameters.contains(parameter)) return RefuseRepeatedParameter(parameter);
        Set(parameter, CallParameter(std::forward<K>(value)));
        return true;
    }

    // The parameters as texts in JSON, without the values that must not leave the call ("session",
    // "receipt", "key", "token") and with a save "body" shortened; nullopt when a value has no text.
    std::optional<std::string> ParameterReport() const;

    // For the engine: whether the fail path has run (so that it never runs twice), and dropping the
    // callbacks once the call has ended, so that what they hold (the call itself, often) is let go.
    bool HasRunFailPath() const { return failPathRun; }
    void ReleaseCallbacks();
    // For the engine: the reply text, kept for a call that ends later (EndsLater), whose success or failure
    // event the call then publishes itself.
    void KeepReply(std::string reply) { keptReply = std::move(reply); }
    bool EndsLater() const { return endsLater; }

protected:
    // An OnTerminatedOk that needs more than the reply before the call has succeeded calls this; the engine
    // then publishes neither success nor failure, and the call ends with PublishLateEnd once its outcome
    // (result and errorCode) is known.
    void EndLater() { endsLater = true; }
    // The engine's success or server-error event for a call that ended later, with the reply it had kept.
    void PublishLateEnd();

    int _leftTries = 0;
    std::string _command;
    ePriority _priority = ePriority::PRIORITY_NORMAL;
    Callback _actionOnOk;
    Callback _actionOnFail;
    IWebCallEngine* callEngine = nullptr;
    const GameSettings* _gameSettings = nullptr;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;
    ::Tamsel::Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    const ServerTimeController* _serverTimeController = nullptr;
    const KernelSettings* _kernelSettings = nullptr;
    IServerCallEventsListener* _serverEventsListener = nullptr;
    const Json::IJsonSystem* _jsonSystem = nullptr;

private:
    void Set(const std::string& parameter, CallParameter value) {
        callParameters.insert_or_assign(parameter, std::move(value));
    }
    bool RefuseRepeatedParameter(const std::string& parameter) const;
    void SendErrorEvent(const std::string& name, const std::optional<std::string>& report);

    bool sent = false;
    bool failPathRun = false;
    bool endsLater = false;
    std::string keptReply;
};

} // namespace Tamsel::Core
