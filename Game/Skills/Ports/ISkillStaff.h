#pragma once

namespace Tamsel::Brovan::Game::Skills {

// What the skills ask of the staff: a new lawyer draft, and the delivery workers' speeds computed anew.
class ISkillStaff {
public:
    virtual ~ISkillStaff() = default;
    virtual void GenerateDraftCandidates() = 0;
    virtual void UpdateDeliveryWorkersSpeed() = 0;
};

// Until the draft and the delivery workers are built: nothing to renew.
class NoSkillStaff : public ISkillStaff {
public:
    void GenerateDraftCandidates() override {}
    void UpdateDeliveryWorkersSpeed() override {}
};

} // namespace Tamsel::Brovan::Game::Skills
