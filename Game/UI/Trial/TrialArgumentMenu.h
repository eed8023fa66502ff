#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Game/UI/Widgets/Cases/TrialCaseElementsGridWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases {
class CaseController;
class CaseElementModel;
} // namespace Tamsel::Brovan::Cases

namespace Tamsel::Brovan::Game::UI {

class ITrialArgumentMenuEventsListener;

// A player's turn in court: the prosecutor's move in a speech bubble, the case's investigated clues to answer
// with, the use button (only for a selected clue the lawyer has not used yet), a pass by the close or back
// button, and the shop, with the trial's header out of its way while it is open.
class TrialArgumentMenu : public BrovanMenu {
public:
    static constexpr const char* PROSECUTOR_ICON = "Icon_characters_trial-fiscal-{0}";
    // What the prosecutor says when it passes.
    static constexpr const char* PROSECUTOR_PASS_KEY = "UI_TRIAL_PROSECUTOR_PASS";
    static constexpr const char* SHEET = "UI";

    Platform::Engine::Ref<TrialCaseElementsGridWidget> elementsGridWidget;
    Platform::Engine::Ref<TrialDialogueWidget> lawyerDialogue;
    Platform::Engine::Ref<TrialDialogueWidget> witnessDialogue;
    Platform::Engine::Ref<Core::UI::ButtonBase> useButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> shopButton;
    ITrialArgumentMenuEventsListener* _listener = nullptr;

    static void DescribeFields(Platform::Fields::Fields<TrialArgumentMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("elementsGridWidget", &TrialArgumentMenu::elementsGridWidget).Required();
        f("lawyerDialogue", &TrialArgumentMenu::lawyerDialogue);
        f("witnessDialogue", &TrialArgumentMenu::witnessDialogue);
        f("useButton", &TrialArgumentMenu::useButton).Required();
        f("shopButton", &TrialArgumentMenu::shopButton);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetData(Brovan::Cases::CaseController& trialCase,
                 const std::shared_ptr<Brovan::Cases::CaseElementModel>& argumentClue);
    bool ShouldShowMainMenuOnHide() const override { return false; }
    void OnCloseButtonClicked() override;

    // The case's investigated lawyer clues, in the order its row's summary count seeds: the same case lists
    // them the same way in every trial.
    static std::vector<std::shared_ptr<Brovan::Cases::CaseElementModel>> OfferedClues(
        const Brovan::Cases::CaseModel& model);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;
    void PostHide() override;

private:
    void OnUseButtonClicked();
    void OnShopButtonClicked();

    Platform::DI::DiContainer* container = nullptr;
    int useListener = 0;
    int shopListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
