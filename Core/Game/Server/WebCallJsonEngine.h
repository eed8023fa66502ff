#pragma once

#include "Core/Game/Server/IWebCallEngine.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Json {
class IJsonSystem;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core {

class CallBase;
class CoreServerSettings;
class ISecuritySigner;
class IWebCallScheduler;
struct CallException;
struct WebCallJsonEngineSettings;

// Sends the game's server calls: one first-in-first-out queue, one queued call in flight at a time. The send
// loop waits a frame, takes the next call, posts it as a signed form (fields "data" and "data2") to the
// server address + route, waits for the reply, fills the call from it, runs its OK or fail path and
// announces the outcome on the bus, then waits a frame more. A call that gets no response at all goes to the
// back of the queue while it has tries left (three in all). A request that gets no answer within
// requestTimeoutSeconds counts as no response, so one stalled request cannot hold up the queue.
//
// A component: the send loop and the sends are routines on it, and its HTTP client is polled each frame.
class WebCallJsonEngine : public Platform::Engine::Component, public IWebCallEngine, public Platform::DI::IInjectable {
public:
    using Interfaces = Platform::DI::InterfaceList<IWebCallEngine>;

    // Authored: the time limit of one request, connection included.
    float requestTimeoutSeconds = 30.0f;

    static void DescribeFields(Platform::Fields::Fields<WebCallJsonEngine>& f) {
        f("requestTimeoutSeconds", &WebCallJsonEngine::requestTimeoutSeconds).Positive();
    }

    void Inject(Platform::DI::DiContainer& container) override;

    void AddNewCall(std::shared_ptr<CallBase> call) override;
    void InitEngine() override;
    void Stop() override;

    // Whether a call is queued or being sent: a program about to end waits for these, so that their replies
    // are handled.
    bool HasCallsInProgress() const;

    // A reply that is an error for the engine's bus events: not a success, and not one of the "none" codes.
    static bool IsServerReplyError(const CallBase& call);
    // The "none" code of a rule area: a refusal with it is no error.
    static bool IsNoneCode(int errorCode);

    // Reads a response onto the call and ends it: its reply fields filled, its OK or fail path run, the outcome
    // on the bus. Every send ends here; a tool that feeds replies by hand (the fuzz target) comes in here too.
    void HandleResponse(const std::shared_ptr<CallBase>& call, const Platform::Http::Response& response);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Dispatch(std::shared_ptr<CallBase> call);
    Platform::Routines::Routine SendLoop();
    Platform::Routines::Routine SendCall(std::shared_ptr<CallBase> call);
    void ApplyReply(const std::shared_ptr<CallBase>& call, const std::string& reply);
    void HandleUnreadableReply(const std::shared_ptr<CallBase>& call, const std::string& reply, const std::string& why);
    // ProcessResult; when it throws, the client error is reported and the fail path runs (unless it has run
    // already). False when it threw.
    bool Conclude(const std::shared_ptr<CallBase>& call, const std::string& reply);
    void ReportClientError(const std::shared_ptr<CallBase>& call, CallException exception, const std::string& reply);
    void RunFailPath(const std::shared_ptr<CallBase>& call);
    void Finish(const std::shared_ptr<CallBase>& call);
    // Forgets every queued and in-flight call and what their callbacks hold.
    void DropAll();

    IWebCallScheduler* scheduler = nullptr;
    ISecuritySigner* signer = nullptr;
    const Json::IJsonSystem* json = nullptr;
    CoreServerSettings* settings = nullptr;
    Tamsel::Kernel::IMessageBusGlobalSubscriber* messageBus = nullptr;
    const WebCallJsonEngineSettings* _settings = nullptr;

    Platform::Http::HttpClient http;
    Platform::Routines::RoutineHandle sendLoop;
    // Calls being sent (a PRIORITY_NOW call may be in flight beside the queued one).
    std::vector<std::weak_ptr<CallBase>> inFlight;
};

} // namespace Tamsel::Core
