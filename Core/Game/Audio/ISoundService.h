#pragma once

#include <string>

namespace Tamsel::Core::Audio {

// The game's sound effects, as the UI's buttons and the game's features play them.
class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void SetVolume(float volume) = 0;
    // The volume saved in the preferences ("EffectsVolume").
    virtual float SavedVolume() const = 0;
    // Plays the clip of that name once.
    virtual void PlaySound(const std::string& soundName) = 0;
    // While muted nothing is heard; the volume stays as it is.
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
};

} // namespace Tamsel::Core::Audio
