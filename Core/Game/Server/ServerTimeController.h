#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Platform/Common/DateTime.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>

namespace Platform::Engine {
class DeviceClock;
class Time;
} // namespace Platform::Engine

namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core {

// The game's clock: the server's time from the last login reply, advanced by the time that has passed on the
// device since that reply arrived. Before the first login it is the device's own UTC time. All values are
// whole Unix seconds in 32 bits. Once a second of frame time it publishes SecondElapsedEvent.
class ServerTimeController : public Platform::DI::ITickable, public Game::Utils::ITimeProvider {
public:
    using Interfaces = Platform::DI::InterfaceList<Platform::DI::ITickable, Game::Utils::ITimeProvider>;

    class SecondElapsedEvent : public Messaging::IMessageBusEvent {
    public:
        explicit SecondElapsedEvent(std::int32_t time) : Time(time) {}
        std::int32_t Time;
    };

    ServerTimeController(Tamsel::Kernel::IMessageBusGlobalSubscriber& messageBus,
                         const Platform::Engine::Time& frameClock, const Platform::Engine::DeviceClock& deviceClock);
    explicit ServerTimeController(Platform::DI::DiContainer& container);

    std::int32_t ServerReferenceTime() const { return _serverReferenceTime; }
    // Stores the reference and, in the same step, the device's UTC time.
    void SetServerReferenceTime(std::int32_t value);

    std::int32_t GetDelta() const;
    std::int32_t GetServerTimestamp() const;
    std::int32_t Time() const override { return GetServerTimestamp(); }
    Platform::DateTime GetServerTime() const;
    // The device's own zone offset in whole hours, cut toward zero (+5:30 gives 5, -3:30 gives -3).
    int GetHoursDifferenceWithServer() const;

    void Tick() override;

private:
    std::int32_t DeviceUtcSeconds() const;

    Tamsel::Kernel::IMessageBusGlobalSubscriber& _messageBus;
    const Platform::Engine::Time& frameClock;
    const Platform::Engine::DeviceClock& deviceClock;
    std::int32_t _serverReferenceTime = 0;
    std::int32_t _localTimeWhenReferenceSetted = 0;
    float _timeElapsed = 0.0f;
};

} // namespace Tamsel::Core
