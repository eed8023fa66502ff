#pragma once

#include "Core/Game/Audio/ISoundService.h"

namespace Tamsel::Brovan::Game::Audio {

// Stand-in until the sounds land: nothing plays; the volume and the mute are kept, and the saved volume is full.
class DefaultSoundService : public Tamsel::Core::Audio::ISoundService {
public:
    void SetVolume(float value) override { volume = value; }
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string&) override {}
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override { muted = value; }

    float volume = 1.0f;
    bool muted = false;
};

} // namespace Tamsel::Brovan::Game::Audio
