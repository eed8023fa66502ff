#pragma once

#include "Game/Trial/ITrialTheatreCharactersProvider.h"
#include "Game/Trial/eTrialCharacter.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Game::Trial {

class ITrialCamera;

// Stages the trial: tells the court characters the trial starts and ends, and follows the exchange with the
// camera and the characters' animations. Each staging call holds the trial for STAGING_SECONDS, however long its
// animation lasts.
class TrialTheatreService : public Brovan::Trial::ITrialTheatreService {
public:
    static constexpr std::string_view TRIAL_STARTED_EVENT = "TRIAL_STARTED";
    static constexpr std::string_view TRIAL_FINISHED_EVENT = "TRIAL_FINISHED";
    static constexpr std::string_view SITTING_ANIM = "sitting_01";
    static constexpr float STAGING_SECONDS = 0.5f;
    static constexpr float ZOOM_FACTOR = 0.4f;
    static constexpr float ZOOM_SECONDS = 0.5f;

    explicit TrialTheatreService(Platform::DI::DiContainer& container);
    TrialTheatreService(ITrialCamera& camera, Tamsel::Core::Audio::ISoundService* sound)
        : camera(camera), sound(sound) {}

    // Keeps the provider, finds its characters and tells them the trial starts.
    void SetCharactersProvider(std::unique_ptr<ITrialTheatreCharactersProvider> provider);
    ITrialTheatreCharactersProvider* Characters() const { return characters.get(); }

    void Initialize(Brovan::Trial::ITrialCreationData&) override {}
    void SetCharactersReady() override;
    void OnTrialStarted() override {}
    void MakeCharactersLeave() override;
    float ProsecutorLaunchClue() override;
    float ProsecutorLaunchWitness() override;
    float ProsecutorPass() override;
    float LawyerLaunchClue() override;
    float LawyerLaunchWitnessClues() override;
    float LawyerPass() override;
    float LawyerOk() override;
    float LawyerFail() override;
    float JudgeSay() override;

    void SitAllCharacters();
    // Zooms on the character, who plays the animation while the other two sit.
    void ZoomOn(eTrialCharacter character, std::string_view animation);

private:
    void SendToCharacters(std::string_view event);
    float Stage(eTrialCharacter character, std::string_view animation, std::string_view soundName = {});

    ITrialCamera& camera;
    Tamsel::Core::Audio::ISoundService* sound;
    std::unique_ptr<ITrialTheatreCharactersProvider> characters;
};

} // namespace Tamsel::Brovan::Game::Trial
