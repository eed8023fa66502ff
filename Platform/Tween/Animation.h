#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/AnimationClip.h"

#include <vector>
#include <string>

namespace Platform::Tween {

// The engine's clip animation without pictures: one clip with a length. Play starts it from the beginning; it
// plays for the clip's length of game time (while the component is live) and then stops. It records what it
// is told, so that tests can read it. Registered for scene data as "Animation".
class Animation final : public Engine::ClonableComponent<Animation> {
public:
    AnimationClip clip;
    // Plays the clip when the component starts.
    bool playAutomatically = false;

    static void DescribeFields(Fields::Fields<Animation>& f) {
        f("clip", &Animation::clip);
        f("playAutomatically", &Animation::playAutomatically);
    }

    Animation() = default;
    // A copy carries the clip and the switch, not the play state or the record.
    Animation(const Animation& other)
        : Engine::ClonableComponent<Animation>(other), clip(other.clip), playAutomatically(other.playAutomatically) {}

    // Starts the clip from its beginning; false, doing nothing, without a clip.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing; }
    // Seconds played of the current or last play.
    float time() const { return time_; }

    // "Play <clip>" and "Stop", in order.
    const std::vector<std::string>& recordedCalls() const { return calls; }

protected:
    void Start() override;
    void Update() override;

private:
    bool playing = false;
    float time_ = 0.0f;
    std::vector<std::string> calls;
};

} // namespace Platform::Tween
