/*
 * Declares the verdict screen: the scene references it fills, the text keys of its tabs and the
 * two flags that choose between them. The flags are written by SetData and read as the menu shows,
 * while the continue action goes out through the listener.
 */
#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Trial {
class ITrialCreationData;
}

namespace Tamsel::Brovan::Game::UI {

class ITrialEndMenuEventsListener;

// The verdict: the client and the case, then a recess (a first hearing won), the client found innocent (with
// the victory particles) or found guilty. Its close and back buttons continue.
class TrialEndMenu : public BrovanMenu {
public:
    static constexpr const char* SHEET = "UI";
    static constexpr const char* TITLE_KEY = "UI_TRIAL_END_TITLE";
    static constexpr const char* GUILTY_KEY = "UI_TRIAL_GUILTY";
    static constexpr const char* INNOCENT_KEY = "UI_TRIAL_INNOCENT";
    static constexpr const char* RECESS_KEY = "UI_TRIAL_RECESS";

    // SetData switches this off for each verdict, so only the client's widget shows there.
    Platform::Engine::Ref<Platform::Engine::SceneObject> caseBasicInfo;
    Platform::Engine::Ref<SpecialClientInfoWidget> specialClientInfoWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> titleTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> guiltyTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> innocentTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> recessTab;
    Platform::Engine::Ref<Platform::Engine::ParticleSystem> victoryParticles;
    // Not owned; the end menu's controller puts itself here at initialization. While it is null
    // the close button only stops the particles.
    ITrialEndMenuEventsListener* _listener = nullptr;

    static void DescribeFields(Platform::Fields::Fields<TrialEndMenu>& f) {
        // The base's fields come first, then this class's Refs by name. The listener and the flags
        // are left out, as code sets them.
        BrovanMenu::DescribeFields(f);
        f("caseBasicInfo", &TrialEndMenu::caseBasicInfo);
        f("specialClientInfoWidget", &TrialEndMenu::specialClientInfoWidget);
        f("titleTab", &TrialEndMenu::titleTab);
        f("guiltyTab", &TrialEndMenu::guiltyTab);
        f("innocentTab", &TrialEndMenu::innocentTab);
        f("recessTab", &TrialEndMenu::recessTab);
        f("victoryParticles", &TrialEndMenu::victoryParticles);
    }

    void SetData(Brovan::Trial::ITrialCreationData& trialCreationData, bool guilty);
    // The controller shows the main menu itself once the court is unloaded, so the hide must not
    // bring it up earlier.
    bool ShouldShowMainMenuOnHide() const override { return false; }
    void OnCloseButtonClicked() override;
    bool Guilty() const { return _guilty; }
    bool Recess() const { return _recess; }

protected:
    void InitializeInternal() override;
    Platform::Tween::Sequence ShowInternal() override;

private:
    // Both hold for the last SetData. They are never true together, because a recess needs a
    // verdict that is not guilty.
    bool _guilty = false;
    bool _recess = false;
};

} // namespace Tamsel::Brovan::Game::UI
