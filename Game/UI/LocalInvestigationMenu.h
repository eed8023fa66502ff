/*
 * Implements the two investigation menu ports in memory: calls set a flag, raise a counter or
 * append a text line, and nothing is drawn here. The template derives from the port given as its
 * parameter, so one set of shared overrides serves both ports, and each concrete class adds the
 * one call that is particular to its port.
 */
#pragma once

#include "Game/UI/IInvestigationPopupController.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Platform/Common/RecentRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the investigation menus land: shown at once, without an animation, and keeping each notice
// it was told as a line ("started STATS_1", "finished STATS_1", "investigators 2").
template <class Port>
class LocalInvestigationMenu : public Port {
public:
    bool IsVisible() const override { return visible; }
    void Show() override {
        visible = true;
        ++shows;
    }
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
    Platform::RecentRecord<std::string> notices;
};

class DefaultInvestigationsMenuController : public LocalInvestigationMenu<IInvestigationsMenuController> {
public:
    // Stores the tab without touching the visible flag, so a caller that wants the menu open must
    // call Show as well.
    void SelectInstantly(Brovan::Investigation::eInvestigationType type) override { selectedTab = type; }
    // Empty until the first selection, which tells "no tab chosen yet" apart from every real tab.
    std::optional<Brovan::Investigation::eInvestigationType> selectedTab;
};

class DefaultInvestigationPopupController : public LocalInvestigationMenu<IInvestigationPopupController> {
public:
    // Keeps the id text alone, so nothing here refers to the investigation after the call returns.
    void SetData(Brovan::Investigation::InvestigationController& investigation) override {
        investigationId = investigation.Id();
    }
    // The investigation last shown; empty before any.
    std::string investigationId;
};

} // namespace Tamsel::Brovan::Game::UI
