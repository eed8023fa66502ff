/*
 * Prints the season's state, points, time left and case on one line, then a line on its prize
 * track once the season has started. PrintSeason takes the seasons system and the season clock
 * from the container and prints nothing when either is missing; without a current season it gives
 * only the number completed. The helpers turn seconds and the active case into text and sort the
 * track's steps into three counts.
 */
#include "Apps/brovan/SeasonPrint.h"

#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Brovan::App {

namespace {

using Tamsel::Brovan::Season::SeasonController;

// Whole minutes, rounded down: 93784 seconds give "1d 2h 3m". A time already past reads as zero.
std::string Duration(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%lldd %lldh %lldm", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds % 86400 / 3600), static_cast<long long>(seconds % 3600 / 60));
    return text;
}

// A container without the case service and a service without an active case read the same.
std::string CaseText(Platform::DI::DiContainer& game) {
    auto* cases = game.TryResolve<Tamsel::Brovan::Game::Season::BrovanSeasonCaseService>();
    const auto* active = cases ? cases->GetActiveCase() : nullptr;
    if (!active) return "no case in the meeting room";
    const Tamsel::Brovan::Cases::CaseModel& model = active->Model();
    char text[160];
    // Completed is tested before the phase, so a won case reads "won" whatever its phase; a phase
    // other than FIRST counts as the last trial.
    std::snprintf(text, sizeof text, "case %s %s (%zu of %zu clues investigated)", model.Id().c_str(),
                  model.Completed                                             ? "won"
                  : model.Phase == Tamsel::Brovan::Cases::eTRIAL_PHASE::FIRST ? "before its first trial"
                                                                              : "before its last trial",
                  model.GetCasesInvestigated(), model.StaticModel->Clues.size());
    return text;
}

// The track's steps claimed, reached and waiting for the claim, or not reached, and the pass.
void PrintTrack(const SeasonController& season) {
    int claimed = 0, reached = 0, ahead = 0;
    for (const auto& step : season.Model().prizes) {
        // The claim is tested first, so each step falls into exactly one count. With 120 points
        // and no pass, an unclaimed premium step with goal 100 counts as not reached.
        if (season.IsPrizeAlreadyClaimed(step))
            ++claimed;
        else if (season.Model().seasonPoints >= step.goal && (!step.isPremium || season.PremiumPassPurchased()))
            ++reached;
        else
            ++ahead;
    }
    std::printf("brovan: season track: %d claimed, %d reached, %d not reached of %zu steps; %s\n", claimed, reached,
                ahead, season.Model().prizes.size(), season.PremiumPassPurchased() ? "pass bought" : "no pass");
}

} // namespace

void PrintSeason(Platform::DI::DiContainer& game) {
    auto* seasons = game.TryResolve<Tamsel::Brovan::Season::ISeasonsSystem>();
    auto* clock = game.TryResolve<Tamsel::Brovan::Season::ISeasonTimeProvider>();
    if (!seasons || !clock) return;
    const SeasonController* season = seasons->CurrentSeason();
    if (!season) {
        std::printf("brovan: no season (%d completed)\n", seasons->CompletedSeasons());
        return;
    }
    const std::int64_t now = clock->GetCurrentTimestamp();
    const auto& model = season->Model();
    std::string state, left;
    if (seasons->IsSeasonActive()) {
        state = "active";
        // While active, the time runs to the start of the post-season, not to the season's end;
        // the post-season's branch counts to the end.
        left = Duration(model.ShouldStartPostSeasonTimestamp() - now) + " left";
    } else if (seasons->IsPostSeasonActive()) {
        state = "in its post-season";
        left = Duration(model.EndTimestamp() - now) + " of post-season left";
    } else {
        // In neither stage is there a time left to count, so the season's whole length is given.
        state = season->HasStartTimestamp() ? "starting" : "waiting to start";
        left = Duration(model.DurationInSeconds()) + " long";
    }
    std::printf("brovan: season %s %s: points %.0f, %s; %s\n", season->Id().c_str(), state.c_str(), model.seasonPoints,
                left.c_str(), CaseText(game).c_str());
    if (season->HasStarted()) PrintTrack(*season);
}

} // namespace Brovan::App
