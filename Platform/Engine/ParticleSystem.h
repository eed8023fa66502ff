#pragma once

#include "Platform/Engine/Component.h"

#include <string>
#include <vector>

namespace Platform::Engine {

// A particle burst without pictures: it keeps whether it is playing and records what it was told, in order
// ("Play", "Stop"). A copy starts stopped, with no calls recorded.
class ParticleSystem final : public ClonableComponent<ParticleSystem> {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) {}

    void Play();
    void Stop();
    bool isPlaying() const { return playing; }

    const std::vector<std::string>& recordedCalls() const { return calls; }
    void ClearRecordedCalls() { calls.clear(); }

private:
    bool playing = false;
    std::vector<std::string> calls;
};

} // namespace Platform::Engine
