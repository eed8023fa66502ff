/*
 * Assembles a working call engine in a test container and records what it announces. The
 * constructor fills the settings, binds the systems, builds and initializes the container, and
 * then subscribes to the call events, each of which becomes one line in events in order of
 * arrival. RunUntil and RunFor step the world while they wait, and Count looks up the recorded
 * lines.
 */
#include "Core/Game/Server/Testing/ServerCallsContext.h"

#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/Calls/DICoreServerInstaller.h"
#include "Core/Game/Server/Events/CallClientErrorEvent.h"
#include "Core/Game/Server/Events/CallProxyErrorEvent.h"
#include "Core/Game/Server/Events/CallServerErrorEvent.h"
#include "Core/Game/Server/Events/CallStartedEvent.h"
#include "Core/Game/Server/Events/CallSuccessEvent.h"
#include "Core/Game/Server/Events/OnCallAnotherDeviceError.h"
#include "Core/Game/Server/Events/OnCallBaseOk.h"
#include "Core/Game/Server/StringCipher.h"
#include "Platform/Testing/WallClockWait.h"

#include <algorithm>

namespace Tamsel::Core::Tests {

using Platform::DI::DiContainer;

namespace {

// An event without a call still gets its line, with "?" in place of the command.
std::string CommandOf(const std::shared_ptr<CallBase>& call) { return call ? call->command() : "?"; }

} // namespace

ServerCallsContext::ServerCallsContext(const std::string& serverUrl, const std::string& secret,
                                       const std::function<void(DiContainer&)>& addBindings, bool bindUserModel) {
    settings.UseServer(serverUrl);
    // The settings take the secret in enciphered form, so the plain one is encrypted with the same
    // pass phrase that is stored beside it. An empty secret is stored as an empty text, not as the
    // cipher text of one, and a failed Encrypt ends the same way.
    settings.SetServerHash(secret.empty() ? std::string() : StringCipher::Encrypt(secret, PassPhrase).value_or(""),
                           std::string(PassPhrase));

    Messaging::DIMessageBusInstaller().InstallBindings(container);
    Frameworks::Clans::DiClanSystemInstaller().InstallBindings(container);
    Json::DIJsonInstaller().InstallBindings(container);
    // The objects bound with FromInstance here belong to this context, not to the container, so
    // they must stay alive until the container is disposed.
    container.Bind<Frameworks::Assertion::Systems::AssertionSystemSettings>().FromInstance(assertionSettings);
    container.Bind<Analytics::IAnalyticsProvider>().To<Analytics::RecordingAnalyticsProvider>().FromInstance(analytics);
    Frameworks::Assertion::Installers::DiAssertionSystemInstaller().InstallBindings(container);
    container.Bind<GameSettings>().FromInstance(gameSettings);
    container.Bind<KernelSettings>().FromInstance(kernelSettings);
    container.Bind<TaskManagerSettings>().FromInstance(taskManagerSettings);
    container.Bind<Platform::Engine::World>().FromInstance(world);
    container.Bind<Platform::Engine::Time>().FromInstance(world.time());
    container.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);

    // The installer is a scene component, so it is made on an object of the world. Its fields are
    // filled by hand and must be set before InstallBindings is called.
    Platform::Engine::SceneObject& object = world.CreateObject("Server");
    auto& installer = object.AddComponent<DICoreServerInstaller>();
    installer.settings = &settings;
    installer.BindUserModel = bindUserModel;
    installer.InstallBindings(container);
    // The caller's bindings come after the standard ones and before Build, so they are in place
    // when the container is built.
    if (addBindings) addBindings(container);
    container.Build();
    container.Initialize();
    factory = &container.Resolve<CallFactory>();
    engine = &container.Resolve<WebCallJsonEngine>();

    // Subscribing comes after Initialize, so events published while the container starts up are
    // not recorded. The handlers capture this, which ties them to the context's address for as
    // long as the bus can notify them.
    auto& bus = container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    bus.SubscribeToGlobalBus<CallStartedEvent>(
        [this](const CallStartedEvent& e) { events.push_back("started " + CommandOf(e.Call)); });
    bus.SubscribeToGlobalBus<CallSuccessEvent>(
        [this](const CallSuccessEvent& e) { events.push_back("success " + CommandOf(e.Call)); });
    // The parts are joined by single spaces: the command User/Register with error id E1 gives
    // "server-error User/Register E1".
    bus.SubscribeToGlobalBus<CallServerErrorEvent>([this](const CallServerErrorEvent& e) {
        events.push_back("server-error " + CommandOf(e.Call) + " " + e.ErrorId);
    });
    bus.SubscribeToGlobalBus<CallClientErrorEvent>(
        [this](const CallClientErrorEvent& e) { events.push_back("client-error " + CommandOf(e.Call)); });
    bus.SubscribeToGlobalBus<CallProxyErrorEvent>([this](const CallProxyErrorEvent& e) {
        events.push_back("proxy-error " + CommandOf(e.Call) + " " + std::to_string(e.ErrorCode));
    });
    bus.SubscribeToGlobalBus<OnCallBaseOk>(
        [this](const OnCallBaseOk& e) { events.push_back("ok " + CommandOf(e.CallObject())); });
    bus.SubscribeToGlobalBus<OnCallAnotherDeviceError>(
        [this](const OnCallAnotherDeviceError& e) { events.push_back("another-device " + CommandOf(e.CallObject())); });
}

// A destructor's body runs before the members are destroyed, so the container is disposed while
// the world, the settings and the other bound members still exist.
ServerCallsContext::~ServerCallsContext() { container.Dispose(); }

// The limit is wall-clock time, since a server in another process does not follow the world's own
// clock.
bool ServerCallsContext::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return Platform::Testing::WaitOnWallClock(
        condition, [this] { world.Step(); }, limit);
}

void ServerCallsContext::RunFor(std::chrono::milliseconds span) {
    // A condition that is never true makes RunUntil step the world for the whole span; its result
    // carries no news and is dropped.
    RunUntil([] { return false; }, span);
}

// Matches whole lines, so an error event has to be asked for with its id or code, not by command
// alone.
std::size_t ServerCallsContext::Count(const std::string& event) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
}

} // namespace Tamsel::Core::Tests
