#pragma once

#include "Platform/Engine/Component.h"

#include <string>
#include <vector>

namespace Platform::Engine {

// A sound player without speakers. Clips are named by their asset name; every clip played once is recorded
// in order, its own clip (Play) as any other. A copy has heard nothing.
class AudioSource final : public ClonableComponent<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) : volume(other.volume), pitch(other.pitch), clip(other.clip) {}

    float volume = 1.0f;
    // The speed, and so the height, the clips play at.
    float pitch = 1.0f;
    // The clip Play plays; none plays nothing.
    std::string clip;

    void Play() {
        if (!clip.empty()) played.push_back(clip);
    }
    // Plays the clip once, beside whatever else this source plays.
    void PlayOneShot(const std::string& name) { played.push_back(name); }

    const std::vector<std::string>& playedClips() const { return played; }

private:
    std::vector<std::string> played;
};

} // namespace Platform::Engine
