#pragma once

#include "Game/Trial/Ports/ITrialHeader.h"
#include "Game/Trial/Ports/ITrialMenus.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

class BrovanUISystem;
class TrialArgumentMenuController;
class TrialEndMenuController;
class TrialStartMenuController;

// The trial's menus answered by the three trial screens on the canvas.
class TrialMenus : public Game::Trial::ITrialMenus {
public:
    explicit TrialMenus(Platform::DI::DiContainer& container);

    // Completes once the start card has been held its 2 s (its hide goes on by itself).
    Platform::Async::Task<> ShowStartMenu(Brovan::Trial::ITrialCreationData& creationData) override;
    void ShowArgumentMenu(Brovan::Cases::CaseController& trialCase,
                          std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                          Brovan::Trial::ITrialPlayerSelection& playerSelection, bool witness) override;
    void ShowEndMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) override;

private:
    TrialStartMenuController& start;
    TrialArgumentMenuController& argument;
    TrialEndMenuController& end;
};

// The trial's header answered by the UI system's trial progress header.
class TrialHeader : public Game::Trial::ITrialHeader {
public:
    explicit TrialHeader(Platform::DI::DiContainer& container);

    void Show() override;
    void Hide() override;
    void SetTurns(std::int32_t turnActual, std::int32_t turnMax) override;
    float SetProgress(float value) override;
    void ResetProgress(float value) override;

private:
    BrovanUISystem& ui;
};

} // namespace Tamsel::Brovan::Game::UI
