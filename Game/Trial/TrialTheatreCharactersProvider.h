#pragma once

#include "Game/Trial/ITrialTheatreCharactersProvider.h"

#include <functional>
#include <memory>

namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}
namespace Tamsel::Brovan::Game::Cases {
class BrovanCaseController;
}

namespace Tamsel::Brovan::Game::Trial {

// The characters of one trial: the given person as the lawyer and the case's client; at Initialize the judge and
// the prosecutor handed out by the first court zones of types "JudgeBench" and "ProsecutorTable" for the case,
// and the employee of the first meeting room as the partner.
class TrialTheatreCharactersProvider : public ITrialTheatreCharactersProvider {
public:
    static constexpr const char* JUDGE_ZONE_TYPE = "JudgeBench";
    static constexpr const char* PROSECUTOR_ZONE_TYPE = "ProsecutorTable";

    TrialTheatreCharactersProvider(Tamsel::Zones::IZonesSystem& zones, Cases::BrovanCaseController& caseForTrial,
                                   Brovan::People::BrovanPeopleController* lawyer);

    void Initialize() override;
    Tamsel::People::PeopleController* GetLawyer() override;
    Cases::ICaseClient* GetClient() override { return client; }
    Tamsel::People::PeopleController* GetProsecutor() override;
    Tamsel::People::PeopleController* GetJudge() override;
    Tamsel::People::PeopleController* GetPartner() override;

    // Makes a provider per trial from a case and a person.
    using Factory = std::function<std::unique_ptr<ITrialTheatreCharactersProvider>(
        Cases::BrovanCaseController&, Brovan::People::BrovanPeopleController*)>;

private:
    Tamsel::Zones::IZonesSystem& zones;
    Cases::BrovanCaseController& caseForTrial;
    Brovan::People::BrovanPeopleController* lawyer;
    Cases::ICaseClient* client;
    Brovan::People::BrovanPeopleController* judge = nullptr;
    Brovan::People::BrovanPeopleController* prosecutor = nullptr;
    Brovan::People::BrovanPeopleController* partner = nullptr;
};

} // namespace Tamsel::Brovan::Game::Trial
