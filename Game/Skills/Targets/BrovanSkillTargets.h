#pragma once

#include "Game/Skills/Ports/ISkillTargets.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Skills {

// The instant skills' targets in the firm: the zones registry's storage and office rooms, and marketing's
// clients. Each is looked up when a skill acts (a composition without it has nothing to act on).
class BrovanSkillTargets : public ISkillTargets {
public:
    explicit BrovanSkillTargets(Platform::DI::DiContainer& container) : container(container) {}

    bool AddDocumentsPastCapacity(const std::string& documentId, std::int32_t amount) override;
    bool CompleteEntireOffice(const std::string& zoneId) override;
    bool SpawnClients(const std::string& procedureType, std::int32_t amount) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Skills
