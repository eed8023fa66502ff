#pragma once

#include <array>
#include <cstdint>

namespace Tamsel::Brovan::Trial {

class ITrialTheatreService;
class TrialModel;

enum class eResultArray { WIN = 0, DRAW = 1, LOSE = 2 };

// Scores a turn from both sides' actions and moves the verdict counter.
class TrialSolver {
public:
    TrialSolver(TrialModel& model, ITrialTheatreService& theatre) : model(model), theatre(theatre) {}

    // Applies the turn's weight; returns the seconds of the staging it calls (0 when none).
    float SolveTurn();

    // WIN 0.4, DRAW 0.2, LOSE -0.25, in twentieths of the counter.
    static constexpr std::array<std::int32_t, 3> resultWeigth{8, 4, -5};

private:
    void Apply(eResultArray result);

    TrialModel& model;
    ITrialTheatreService& theatre;
};

} // namespace Tamsel::Brovan::Trial
