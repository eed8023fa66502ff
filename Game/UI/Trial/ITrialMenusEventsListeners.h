#pragma once

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}

namespace Tamsel::Brovan::Game::UI {

// What the argument menu tells its controller: the clue the player answers with, or a pass.
class ITrialArgumentMenuEventsListener {
public:
    virtual ~ITrialArgumentMenuEventsListener() = default;
    virtual void UseCaseElement(std::shared_ptr<Brovan::Cases::CaseElementModel> caseElement) = 0;
    virtual void Pass() = 0;
};

// What the verdict screen tells its controller: the player leaves the court.
class ITrialEndMenuEventsListener {
public:
    virtual ~ITrialEndMenuEventsListener() = default;
    virtual void OnContinue() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
