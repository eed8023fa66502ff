/*
 * Holds the settings, the output and the two services that one office choice needs. Bind and
 * Inject must fill them before OnEnter, which does the whole choice in one call.
 */
#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Platform/Engine/Random.h"
#include "Platform/Fsm/MachineValue.h"
#include "Game/People/Fsm/eSelectMethod.h"

namespace Tamsel::Brovan::Game::People {

// Chooses an office that may take the client now and stores its zone id.
class ClientFindAvailableOffice final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

private:
    static std::int32_t QueueLength(Tamsel::Zones::ZoneController* office);

public:
    eSelectMethod selectMethod = eSelectMethod::Random;
    Platform::Fsm::MachineString storeZoneId;
    Platform::Fsm::EventName onZoneNotFoundEvent;

private:
    // Not owned; while null, each search ends with onZoneNotFoundEvent.
    const Zones::IOfficesAvailableForClientService* offices = nullptr;
    // Not owned, and may be null; only the Random method draws from it.
    Platform::Engine::Random* random = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
