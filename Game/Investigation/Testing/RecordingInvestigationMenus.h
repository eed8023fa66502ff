/*
 * Records what the investigations menu and the popup are told, so a test can compare the calls as
 * plain values. The template holds what both ports share, and each class below adds its own port's
 * calls and the stack's menu interface. All state is public and nothing clears it, so the records
 * grow for as long as the object lives.
 */
#pragma once

#include "Game/UI/IInvestigationPopupController.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Investigation::Testing {

// An investigation menu for tests: shown at once, without an animation, keeping each notice it was told as a
// line ("started STATS_1", "finished STATS_1", "investigators 2").
template <class Port>
class RecordingInvestigationMenu : public Port {
public:
    bool IsVisible() const override { return visible; }
    // Counts each call, also one made while the menu is already visible.
    void Show() override {
        visible = true;
        ++shows;
    }
    // Code that waits for the show animation can go on at once.
    bool IsShowAnimationRunning() const override { return false; }
    void OnInvestigationStarted(Brovan::Investigation::InvestigationController& investigation) override {
        notices.push_back("started " + investigation.Id());
    }
    void OnInvestigationFinished(Brovan::Investigation::InvestigationController& investigation) override {
        notices.push_back("finished " + investigation.Id());
    }
    void OnInvestigatorsAmountChanged(int amount) override {
        notices.push_back("investigators " + std::to_string(amount));
    }

    bool visible = false;
    int shows = 0;
    std::vector<std::string> notices;
};

class RecordingInvestigationsMenu : public RecordingInvestigationMenu<UI::IInvestigationsMenuController>,
                                    public UI::IBrovanMenu {
public:
    void SelectInstantly(Brovan::Investigation::eInvestigationType type) override { selectedTab = type; }
    // The port and the stacked menu are one object here, so it answers with itself.
    const UI::IBrovanMenu* StackedMenu() const override { return this; }
    // Holds no value until a tab is selected, which tells "never selected" from any real tab.
    std::optional<Brovan::Investigation::eInvestigationType> selectedTab;
};

class RecordingInvestigationPopup : public RecordingInvestigationMenu<UI::IInvestigationPopupController>,
                                    public UI::IBrovanMenu {
public:
    // Keeps a copy of the id, so it can be read without the investigation.
    void SetData(Brovan::Investigation::InvestigationController& investigation) override {
        investigationId = investigation.Id();
    }
    // The investigation last shown; empty before any.
    std::string investigationId;
};

} // namespace Tamsel::Brovan::Game::Investigation::Testing
