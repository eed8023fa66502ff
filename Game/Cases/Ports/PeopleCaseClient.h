#pragma once

#include "Game/Cases/Ports/ICaseClient.h"

#include <string>

namespace Tamsel::People {
class IPeopleSystem;
class PeopleController;
} // namespace Tamsel::People

namespace Tamsel::Brovan::Game::Cases {

// A case's client as a person of the people registry, found by its id at each use (its machine may take it out
// of the registry).
class PeopleCaseClient : public ICaseClient {
public:
    PeopleCaseClient(Tamsel::People::IPeopleSystem& people, std::int32_t id, std::string staticId)
        : people(people), id(id), record{std::move(staticId), {}, 0, 0} {}

    std::int32_t PeopleId() const override { return id; }
    std::int32_t VisualId() const override { return record.visualId; }
    std::int32_t NameId() const override { return record.nameId; }
    void AssignSpecificVisualAndName(std::int32_t visualId, std::int32_t nameId) override;
    void SpawnInWorld() override;
    bool IsInWorld() const override;
    void SendEvent(std::string_view eventName) override;
    CaseClientPersistentModel GeneratePersistentData() const override { return record; }
    // The saved row id is the person's own; the rest comes from the record.
    void LoadPersistentData(const CaseClientPersistentModel& saved) override;

private:
    Tamsel::People::PeopleController* Person() const;

    Tamsel::People::IPeopleSystem& people;
    std::int32_t id;
    CaseClientPersistentModel record;
};

} // namespace Tamsel::Brovan::Game::Cases
