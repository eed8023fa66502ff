/*
 * Writes music commands into the trace and keeps only the muted state, which SetMuted changes and
 * IsMuted reads back.
 */
#pragma once

#include "Game/Audio/IMusicService.h"
#include "Game/Root/Testing/CallTrace.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// The saved volume is a quarter.
struct RecordingMusic : TracePart, Audio::IMusicService {
    using TracePart::TracePart;
    void Tick(float deltaTime) override { RecordTick(deltaTime); }
    void PlayMusicLoop(const std::string& song) override { Record("PlayMusicLoop " + song); }
    void StopMusic() override { Record("StopMusic"); }
    void PlayMusic() override { Record("PlayMusic"); }
    // std::to_string prints six decimals, so 0.25f gives "SetVolume 0.250000". SavedVolume doesn't
    // follow the new value.
    void SetVolume(float volume) override { Record("SetVolume " + std::to_string(volume)); }
    float SavedVolume() const override { return 0.25f; }
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override {
        // Recorded even when the value is the one already held.
        Record(std::string("SetMuted ") + (value ? "true" : "false"));
        muted = value;
    }
    bool muted = false;
};

} // namespace Tamsel::Brovan::Game::Testing
