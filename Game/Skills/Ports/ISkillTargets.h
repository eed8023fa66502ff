#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Skills {

// What the instant skills act on, as narrow as the skills need it: the storage rooms, the office rooms and
// marketing. Each answers whether it found something to act on.
class ISkillTargets {
public:
    virtual ~ISkillTargets() = default;
    // The first built storage room keeping documents of that id receives that many of them, past its capacity.
    virtual bool AddDocumentsPastCapacity(const std::string& documentId, std::int32_t amount) = 0;
    // The built office room of that zone id completes its current client and every queued one at once.
    virtual bool CompleteEntireOffice(const std::string& zoneId) = 0;
    // Marketing brings that many clients of the procedure type at once.
    virtual bool SpawnClients(const std::string& procedureType, std::int32_t amount) = 0;
};

// Until storage rooms, office rooms and clients are built: nothing to act on.
class NoSkillTargets : public ISkillTargets {
public:
    bool AddDocumentsPastCapacity(const std::string&, std::int32_t) override { return false; }
    bool CompleteEntireOffice(const std::string&) override { return false; }
    bool SpawnClients(const std::string&, std::int32_t) override { return false; }
};

} // namespace Tamsel::Brovan::Game::Skills
