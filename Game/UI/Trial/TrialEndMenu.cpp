/*
 * Fills the verdict screen and picks which tab it shows. The tabs' texts are set at initialization
 * and do not depend on the verdict; SetData then turns the verdict and the case's phase into two
 * flags and switches the tabs by them. ShowInternal reads the same flags to decide on the
 * particles, so SetData has to come before the show.
 */
#include "Game/UI/Trial/TrialEndMenu.h"

#include "Game/UI/Trial/ITrialMenusEventsListeners.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}

// A tab's text, on its label child.
void Label(const Platform::Engine::Ref<Platform::Engine::SceneObject>& tab, const char* key) {
    // A missing tab, label child or text component leaves the label as it is.
    Platform::Engine::SceneObject* shown = tab.Get();
    Platform::Engine::SceneObject* label = shown ? shown->FindChild("label") : nullptr;
    if (auto* text = label ? label->GetComponent<Platform::UI::Text>() : nullptr)
        text->text = Platform::Localization::Localization::GetText(key, TrialEndMenu::SHEET);
}

} // namespace

void TrialEndMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    Label(titleTab, TITLE_KEY);
    Label(guiltyTab, GUILTY_KEY);
    Label(innocentTab, INNOCENT_KEY);
    Label(recessTab, RECESS_KEY);
}

void TrialEndMenu::SetData(Brovan::Trial::ITrialCreationData& trialCreationData, bool guilty) {
    _guilty = guilty;
    _recess = false;
    SetActive(titleTab, true);
    SetActive(recessTab, false);
    Brovan::Cases::CaseController* trialCase = trialCreationData.GetCaseController();
    const Brovan::Cases::CaseModel* model = trialCase ? trialCase->Model() : nullptr;
    if (SpecialClientInfoWidget* client = specialClientInfoWidget.Get()) {
        // Without a model the widget is still activated below, but keeps whatever it held before.
        if (model) client->SetData(*model, trialCreationData.GetClientIcon());
        client->gameObject().SetActive(true);
    }
    SetActive(caseBasicInfo, false);
    // A first hearing won is a recess: the case goes on to its last one.
    if (model && model->Phase == Brovan::Cases::eTRIAL_PHASE::FIRST && !guilty) {
        // Only a case with a model can get here; a first hearing lost stays a plain guilty
        // verdict.
        _recess = true;
        SetActive(titleTab, false);
    }
    // Just one of these three tabs is active: first phase and not guilty gives recess, another
    // phase and not guilty gives innocent, guilty gives guilty.
    SetActive(recessTab, _recess);
    SetActive(innocentTab, !_guilty && !_recess);
    SetActive(guiltyTab, _guilty && !_recess);
}

Platform::Tween::Sequence TrialEndMenu::ShowInternal() {
    Platform::Tween::Sequence sequence = BrovanMenu::ShowInternal();
    if (!_recess && !_guilty) {
        // The callback keeps the Ref and asks it again when it runs, after the show's own
        // animation.
        const Platform::Engine::Ref<Platform::Engine::ParticleSystem> particles = victoryParticles;
        sequence.AppendCallback([particles] {
            if (Platform::Engine::ParticleSystem* shown = particles.Get()) shown->Play();
        });
    }
    return sequence;
}

void TrialEndMenu::OnCloseButtonClicked() {
    if (Platform::Engine::ParticleSystem* particles = victoryParticles.Get()) particles->Stop();
    if (_listener) _listener->OnContinue();
}

} // namespace Tamsel::Brovan::Game::UI
