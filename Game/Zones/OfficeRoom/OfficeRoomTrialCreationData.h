#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"

#include <string>

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// An office as a trial's host; offered, unused: an office holds no case, so no trial is played from it.
class OfficeRoomTrialCreationData : public Brovan::Trial::ITrialCreationData {
public:
    explicit OfficeRoomTrialCreationData(OfficeRoomController& office) : office(office) {}

    OfficeRoomController& GetOfficeRoom() const { return office; }
    Brovan::Cases::CaseController* GetCaseController() override { return nullptr; }
    void EndTrial(bool) override {}
    void SetUpTrialCharacters() override {}
    std::string GetClientIcon() override { return {}; }
    double GetProfits() const { return 0.0; }

private:
    OfficeRoomController& office;
};

} // namespace Tamsel::Brovan::Game::Zones
