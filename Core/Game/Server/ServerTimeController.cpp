/*
 * Derives the present server time from a stored pair: a server reference and the device's UTC
 * second at which it was set. The getters add the device time passed since then to the reference,
 * and Tick gathers frame time to decide when to publish that sum. While both values are still 0,
 * the sum is plain device time.
 */
#include "Core/Game/Server/ServerTimeController.h"

#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Time.h"

namespace Tamsel::Core {

ServerTimeController::ServerTimeController(Kernel::IMessageBusGlobalSubscriber& messageBus,
                                           const Platform::Engine::Time& frameClock,
                                           const Platform::Engine::DeviceClock& deviceClock)
    : _messageBus(messageBus), frameClock(frameClock), deviceClock(deviceClock) {}

ServerTimeController::ServerTimeController(Platform::DI::DiContainer& container)
    : ServerTimeController(container.Resolve<Kernel::IMessageBusGlobalSubscriber>(),
                           container.Resolve<Platform::Engine::Time>(),
                           container.Resolve<Platform::Engine::DeviceClock>()) {}

std::int32_t ServerTimeController::DeviceUtcSeconds() const {
    return static_cast<std::int32_t>(deviceClock.UtcNowUnixSeconds());
}

// The two values only make sense together: reference 1000 set at device second 400 gives a server
// time of 1007 at device second 407.
void ServerTimeController::SetServerReferenceTime(std::int32_t value) {
    _serverReferenceTime = value;
    _localTimeWhenReferenceSetted = DeviceUtcSeconds();
}

// Negative when the device clock has been set back since the reference was stored; the server time
// then falls with it.
std::int32_t ServerTimeController::GetDelta() const { return DeviceUtcSeconds() - _localTimeWhenReferenceSetted; }

std::int32_t ServerTimeController::GetServerTimestamp() const { return _serverReferenceTime + GetDelta(); }

Platform::DateTime ServerTimeController::GetServerTime() const {
    return Platform::DateFromUnixSeconds(static_cast<std::int64_t>(_serverReferenceTime) + GetDelta());
}

int ServerTimeController::GetHoursDifferenceWithServer() const { return deviceClock.LocalOffsetSeconds() / 3600; }

void ServerTimeController::Tick() {
    if (_timeElapsed >= 1.0f) {
        // Subtracting 1 rather than setting 0 carries the remainder over: 1.25 leaves 0.25 toward
        // the next event.
        _timeElapsed -= 1.0f;
        _messageBus.Notify(SecondElapsedEvent(_serverReferenceTime + GetDelta()));
    } else {
        _timeElapsed += frameClock.deltaTime();
    }
}

} // namespace Tamsel::Core
