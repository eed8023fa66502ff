#pragma once

#include "Game/Audio/IMusicService.h"

namespace Tamsel::Brovan::Game::Audio {

// Stand-in until the music lands: nothing plays; the volume and the mute are kept, and the saved volume is full.
class DefaultMusicService : public IMusicService {
public:
    void Tick(float) override {}
    void PlayMusicLoop(const std::string&) override {}
    void StopMusic() override {}
    void PlayMusic() override {}
    void SetVolume(float value) override { volume = value; }
    float SavedVolume() const override { return 1.0f; }
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override { muted = value; }

    float volume = 1.0f;
    bool muted = false;
};

} // namespace Tamsel::Brovan::Game::Audio
