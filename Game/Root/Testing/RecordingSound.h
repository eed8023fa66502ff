/*
 * Traces volume, mute and sound requests and plays nothing. The mute flag is remembered, but
 * SetVolume has no effect on SavedVolume.
 */
#pragma once

#include "Core/Game/Audio/ISoundService.h"
#include "Game/Root/Testing/CallTrace.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// The saved volume is a half.
struct RecordingSound : TracePart, Tamsel::Core::Audio::ISoundService {
    using TracePart::TracePart;
    // std::to_string writes six decimals, so 0.5 is traced as "SetVolume 0.500000".
    void SetVolume(float volume) override { Record("SetVolume " + std::to_string(volume)); }
    float SavedVolume() const override { return 0.5f; }
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override {
        Record(std::string("SetMuted ") + (value ? "true" : "false"));
        muted = value;
    }
    bool muted = false;
    void PlaySound(const std::string& name) override { Record("PlaySound " + name); }
};

} // namespace Tamsel::Brovan::Game::Testing
