/*
 * Acts out the trial's exchanges with camera, animations and sound. SetCharactersProvider comes
 * first: it supplies the cast that the other calls draw on, and without it events and zooms do
 * nothing. Each launch, pass or verdict call then goes through Stage, which zooms on one
 * character, seats the other two and returns how long the trial should hold. The characters are
 * asked for anew on each call and may be null, so the helpers check for that.
 */
#include "Game/Trial/TrialTheatreService.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/Cases/Ports/ICaseClient.h"
#include "Game/Trial/Ports/ITrialCamera.h"
#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"

#include <array>

namespace Tamsel::Brovan::Game::Trial {

namespace {

using Tamsel::People::PeopleController;

// Skips a missing person and a person without an animation controller, so callers can pass the
// cast unchecked.
void Play(PeopleController* person, std::string_view animation) {
    if (!person) return;
    if (Tamsel::People::PeopleAnimationSubController* animator = person->Animation())
        animator->PlayAnimation(animation, nullptr);
}

// Gives the scene object the camera can lock on, or null when the person or their view is missing.
Platform::Engine::SceneObject* ViewObject(PeopleController* person) {
    Tamsel::People::IPeopleView* view = person ? person->BaseView() : nullptr;
    return view ? &view->Transform().gameObject() : nullptr;
}

} // namespace

// The camera is required, but the sound service may be absent: sound is then null and Stage stays
// silent.
TrialTheatreService::TrialTheatreService(Platform::DI::DiContainer& container)
    : TrialTheatreService(container.Resolve<ITrialCamera>(),
                          container.TryResolve<Tamsel::Core::Audio::ISoundService>()) {}

void TrialTheatreService::SetCharactersProvider(std::unique_ptr<ITrialTheatreCharactersProvider> provider) {
    characters = std::move(provider);
    // Has to come before the start event, because the provider finds the partner only here; the
    // other way round the partner would miss TRIAL_STARTED.
    if (characters) characters->Initialize();
    SetCharactersReady();
}

// Reaches client, partner and lawyer only; the judge and the prosecutor get neither the start nor
// the finish event.
void TrialTheatreService::SendToCharacters(std::string_view event) {
    if (!characters) return;
    if (Cases::ICaseClient* client = characters->GetClient()) client->SendEvent(event);
    if (PeopleController* partner = characters->GetPartner()) partner->SendEvent(event);
    if (PeopleController* lawyer = characters->GetLawyer()) lawyer->SendEvent(event);
}

void TrialTheatreService::SetCharactersReady() { SendToCharacters(TRIAL_STARTED_EVENT); }

void TrialTheatreService::MakeCharactersLeave() { SendToCharacters(TRIAL_FINISHED_EVENT); }

void TrialTheatreService::ZoomOn(eTrialCharacter character, std::string_view animation) {
    if (!characters) return;
    // The order follows the values of eTrialCharacter, as the enum is the index: Partner 0,
    // Prosecutor 1, Judge 2. Change both together.
    const std::array<PeopleController*, 3> cast{characters->GetPartner(), characters->GetProsecutor(),
                                                characters->GetJudge()};
    PeopleController* focused = cast[static_cast<std::size_t>(character)];
    // Gets null when the focused character has no view, and the zoom is still requested.
    camera.LockOnElement(ViewObject(focused));
    (void)camera.ZoomTo(ZOOM_FACTOR, ZOOM_SECONDS);
    // For Judge (2), entries 0 and 1 play "sitting_01" and entry 2 plays the given animation,
    // which also ends the pose of whoever was in focus before.
    for (std::size_t i = 0; i < cast.size(); ++i)
        Play(cast[i], i == static_cast<std::size_t>(character) ? animation : SITTING_ANIM);
}

void TrialTheatreService::SitAllCharacters() {
    if (!characters) return;
    for (PeopleController* person : {characters->GetPartner(), characters->GetJudge(), characters->GetProsecutor()})
        Play(person, SITTING_ANIM);
}

// Sound and hold time do not depend on the cast: with no provider the zoom is skipped, yet the
// call still plays its sound and returns 0.5.
float TrialTheatreService::Stage(eTrialCharacter character, std::string_view animation, std::string_view soundName) {
    ZoomOn(character, animation);
    // The name is empty unless the caller gives one, which only LawyerOk and LawyerFail do.
    if (sound && !soundName.empty()) sound->PlaySound(std::string(soundName));
    return STAGING_SECONDS;
}

float TrialTheatreService::ProsecutorLaunchClue() { return Stage(eTrialCharacter::Prosecutor, "protest"); }
float TrialTheatreService::ProsecutorLaunchWitness() { return Stage(eTrialCharacter::Prosecutor, "protest"); }
float TrialTheatreService::ProsecutorPass() { return Stage(eTrialCharacter::Prosecutor, "protest"); }
// The lawyer's moves are acted by the partner, not by the person from GetLawyer, who is never
// zoomed on here.
float TrialTheatreService::LawyerLaunchClue() { return Stage(eTrialCharacter::Partner, "proof"); }
float TrialTheatreService::LawyerLaunchWitnessClues() { return Stage(eTrialCharacter::Partner, "proof"); }
float TrialTheatreService::LawyerPass() { return Stage(eTrialCharacter::Partner, "surprise"); }
float TrialTheatreService::LawyerOk() { return Stage(eTrialCharacter::Partner, "correctclue", "trial_correct_clue"); }
float TrialTheatreService::LawyerFail() { return Stage(eTrialCharacter::Partner, "wrongclue", "trial_wrong_clue"); }
float TrialTheatreService::JudgeSay() { return Stage(eTrialCharacter::Judge, "talking_01"); }

} // namespace Tamsel::Brovan::Game::Trial
