#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Game::Trial {

// The trial's header: the turn dial and the verdict bar.
class ITrialHeader {
public:
    virtual ~ITrialHeader() = default;
    // Fades in (or out) over 0.2 s when it is not shown (or shown).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetTurns(std::int32_t turnActual, std::int32_t turnMax) = 0;
    // Moves the bar to the value after a red (going down) or green flash; returns the seconds that takes.
    virtual float SetProgress(float value) = 0;
    // Puts the bar at once at the value.
    virtual void ResetProgress(float value) = 0;
};

// The header until the trial menus land: it keeps what it is shown.
class LocalTrialHeader : public ITrialHeader {
public:
    static constexpr float PROGRESS_SECONDS = 2.0f;

    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void SetTurns(std::int32_t actual, std::int32_t max) override {
        turn = actual;
        turns = max;
    }
    float SetProgress(float value) override {
        flash = value < progress ? -1 : 1;
        progress = value;
        return PROGRESS_SECONDS;
    }
    void ResetProgress(float value) override {
        progress = value;
        flash = 0;
    }

    bool visible = false;
    std::int32_t turn = 0;
    std::int32_t turns = 0;
    float progress = 0.5f;
    // The last flash: -1 red, 1 green, 0 none.
    int flash = 0;
};

} // namespace Tamsel::Brovan::Game::Trial
