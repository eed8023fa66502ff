#pragma once

#include "Game/Cases/Ports/CaseClientPersistentModel.h"

#include <cstdint>
#include <string_view>

namespace Tamsel::Brovan::Game::Cases {

// The person who brings a case, as the case sees it.
class ICaseClient {
public:
    virtual ~ICaseClient() = default;
    virtual std::int32_t PeopleId() const = 0;
    virtual std::int32_t VisualId() const = 0;
    virtual std::int32_t NameId() const = 0;
    virtual void AssignSpecificVisualAndName(std::int32_t visualId, std::int32_t nameId) = 0;
    // Into the world, where its state machine takes over; nothing when it is there already.
    virtual void SpawnInWorld() = 0;
    virtual bool IsInWorld() const = 0;
    // To its state machine.
    virtual void SendEvent(std::string_view eventName) = 0;
    virtual CaseClientPersistentModel GeneratePersistentData() const = 0;
    virtual void LoadPersistentData(const CaseClientPersistentModel& record) = 0;
};

} // namespace Tamsel::Brovan::Game::Cases
