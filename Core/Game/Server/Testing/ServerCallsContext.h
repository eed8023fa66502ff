#pragma once

#include "Core/Frameworks/Assertion/AssertionSystemSettings.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/World.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Tests {

// What a scene with the server connection needs, wired as the game wires it: the project's services (bus,
// JSON, analytics recorder, assertion system, settings, the world and its clocks), DICoreServerInstaller on an object
// of a world, and the call classes a test adds. The bus events of the call engine are recorded in order.
class ServerCallsContext {
public:
    static constexpr std::string_view PassPhrase = "Tq3Ld8Wm2Zx7Kp4Rv9Ns";

    // The settings point at `serverUrl` (calls, bucket and geo-IP lookup, CoreServerSettings::UseServer);
    // `secret` is enciphered into the settings as a deployment would hold it; `addBindings` runs after the
    // installer (call class creators). Without bindUserModel, `addBindings` binds the player profile (a game's
    // own profile class).
    ServerCallsContext(const std::string& serverUrl, const std::string& secret,
                       const std::function<void(Platform::DI::DiContainer&)>& addBindings = {},
                       bool bindUserModel = true);
    ~ServerCallsContext();

    template <class K>
    std::shared_ptr<K> Make() {
        return factory->Create<K>();
    }

    // Steps frames until the condition holds or the wall-clock limit passes; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(8));
    // Steps frames for a while of wall-clock time.
    void RunFor(std::chrono::milliseconds span);

    // The bus events so far, e.g. "started Test/Echo", "success Test/Echo", "server-error Test/Echo 4",
    // "client-error Test/Echo", "proxy-error Test/Echo 4", "ok Test/Echo", "another-device Test/Echo".
    std::vector<std::string> events;
    std::size_t Count(const std::string& event) const;

    // Declared first so that it goes last: the engine's component still uses what it holds while the world
    // destroys it.
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    Platform::Engine::DeviceClock deviceClock{world.time(), 1'767'225'600.0};
    GameSettings gameSettings;
    KernelSettings kernelSettings;
    TaskManagerSettings taskManagerSettings;
    Frameworks::Assertion::Systems::AssertionSystemSettings assertionSettings;
    Analytics::RecordingAnalyticsProvider analytics;
    CoreServerSettings settings;
    CallFactory* factory = nullptr;
    WebCallJsonEngine* engine = nullptr;
};

} // namespace Tamsel::Core::Tests
