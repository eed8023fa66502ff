/*
 * Moves one clip's play time forward by each update's delta until its length is reached.
 */
#include "Platform/Tween/Animation.h"

#include "Platform/Engine/World.h"

namespace Platform::Tween {

bool Animation::Play() {
    if (clip.IsEmpty()) return false;
    calls.push_back("Play " + clip.name);
    playing = true;
    time_ = 0.0f;
    return true;
}

void Animation::Stop() {
    calls.push_back("Stop");
    playing = false;
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (!playing) return;
    time_ += world().time().deltaTime();
    if (time_ >= clip.length) {
        // Clamped: with length 1.0, a step of 0.25 from 0.9 ends at 1.0, not 1.15.
        time_ = clip.length;
        playing = false;
    }
}

} // namespace Platform::Tween
