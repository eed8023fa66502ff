#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Audio {

// The game's music: a playlist played song after song, or one song in a loop. A song is named by its
// clip.
class IMusicService {
public:
    virtual ~IMusicService() = default;
    // Plays the next song when the current one ended and music should be playing.
    virtual void Tick(float deltaTime) = 0;
    // Loops that song, with a one-second fade out and in when something is playing.
    virtual void PlayMusicLoop(const std::string& song) = 0;
    // Stops, and marks that nothing should play.
    virtual void StopMusic() = 0;
    // Back to the playlist: plays the next song.
    virtual void PlayMusic() = 0;
    virtual void SetVolume(float volume) = 0;
    // The volume saved in the preferences ("MusicVolume").
    virtual float SavedVolume() const = 0;
    // While muted nothing is heard; the volume stays as it is.
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
};

} // namespace Tamsel::Brovan::Game::Audio
