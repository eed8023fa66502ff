#pragma once

#include "Game/UI/IInvestigationPopupController.h"
#include "Game/UI/Investigations/UpgradeInvestigationPopup.h"
#include "Game/UI/MenuController.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Brovan::Game::UI {

// Shows an investigation's card and keeps it following the research while it shows. The upgrade starts the
// research with a free investigator; with every investigator busy it offers to finish the first research in
// progress, and with none owned at all it says so.
class UpgradeInvestigationPopupController : public MenuController<UpgradeInvestigationPopup>,
                                            public IInvestigationPopupController,
                                            public IUpgradeInvestigationPopupEventsListener {
public:
    static constexpr const char* NO_INVESTIGATORS_TITLE = "UI_NO_INVESTIGATORS_TITLE";
    static constexpr const char* NO_INVESTIGATORS_DESCRIPTION = "UI_NO_INVESTIGATORS_DESC";

    void Inject(Platform::DI::DiContainer& container) override;

    // Fills the card, then shows it.
    void Show(Brovan::Investigation::InvestigationController& investigation);

    void SetData(Brovan::Investigation::InvestigationController& investigation) override;
    bool IsVisible() const override { return menu && menu->IsVisible(); }
    void Show() override;
    bool IsShowAnimationRunning() const override { return showing.IsValid() && showing.IsActive(); }
    void OnInvestigationStarted(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigationFinished(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigatorsAmountChanged(int amount) override;

    void OnUpgradeInvestigationButtonClicked(Brovan::Investigation::InvestigationController& investigation) override;
    void OnFinishInvestigationButtonClicked(Brovan::Investigation::InvestigationController& investigation) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    template <class T>
    T* Find() const;
    void RefreshWhileVisible();

    Platform::DI::DiContainer* container = nullptr;
    Platform::Tween::Sequence showing;
};

} // namespace Tamsel::Brovan::Game::UI
