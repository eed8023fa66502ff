#pragma once

#include "Platform/Engine/Component.h"

#include <string>
#include <vector>

namespace Platform::Engine {

// A sound player without speakers. Clips are named by their asset name; every clip played once is recorded
// in order. A copy has heard nothing.
class AudioSource final : public ClonableComponent<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) : volume(other.volume) {}

    float volume = 1.0f;

    // Plays the clip once, beside whatever else this source plays.
    void PlayOneShot(const std::string& clip) { played.push_back(clip); }

    const std::vector<std::string>& playedClips() const { return played; }

private:
    std::vector<std::string> played;
};

} // namespace Platform::Engine
