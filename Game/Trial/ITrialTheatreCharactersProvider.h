#pragma once

namespace Tamsel::People {
class PeopleController;
}
namespace Tamsel::Brovan::Game::Cases {
class ICaseClient;
}

namespace Tamsel::Brovan::Game::Trial {

// Who stands in court for one trial; any of them may be none.
class ITrialTheatreCharactersProvider {
public:
    virtual ~ITrialTheatreCharactersProvider() = default;
    // Finds the court characters (the judge and the prosecutor are hired when their places are empty).
    virtual void Initialize() = 0;
    virtual Tamsel::People::PeopleController* GetLawyer() = 0;
    virtual Cases::ICaseClient* GetClient() = 0;
    virtual Tamsel::People::PeopleController* GetProsecutor() = 0;
    virtual Tamsel::People::PeopleController* GetJudge() = 0;
    virtual Tamsel::People::PeopleController* GetPartner() = 0;
};

} // namespace Tamsel::Brovan::Game::Trial
