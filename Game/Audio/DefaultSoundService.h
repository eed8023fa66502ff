#pragma once

#include "Core/Game/Audio/ISoundService.h"

namespace Tamsel::Brovan::Game::Audio {

// Stand-in until the sounds land: nothing plays; the volume is kept, and the saved one is full.
class DefaultSoundService : public Tamsel::Core::Audio::ISoundService {
public:
    void SetVolume(float value) override { volume = value; }
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string&) override {}

    float volume = 1.0f;
};

} // namespace Tamsel::Brovan::Game::Audio
