/*
 * Walks through the rows in order, using the count of completed seasons as the index of the
 * current one. The current season reports back through the listener methods, which pass its news
 * to the game's listener and, at the end of its post-season, move on to the next row. A replaced
 * season is parked rather than destroyed, since its own call may still be on the stack.
 */
#include "Modules/Season/Runtime/Primary/SeasonsSystem.h"

#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonResetService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonStaticModelProvider.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonSystemEventsListener.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonTimeProvider.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <cstdint>

namespace Tamsel::Brovan::Season {

struct SeasonsSystem::Defaults {
    DefaultSeasonControllerFactory factory;
    DefaultSeasonStaticModelProvider rows;
    DefaultSeasonResetService reset;
    DefaultSeasonSystemEventsListener events;
    DefaultSeasonTimeProvider time;
};

namespace {

template <class I>
I& BoundOr(Platform::DI::DiContainer& container, I& fallback) {
    I* bound = container.TryResolve<I>();
    return bound ? *bound : fallback;
}

} // namespace

SeasonsSystem::SeasonsSystem(Collaborators collaborators) : c(collaborators) {}

// The defaults are declared before the collaborators, so they exist when the references are bound.
// Being the first member they are also destroyed last, after the seasons that may still refer to
// the default factory's ports.
SeasonsSystem::SeasonsSystem(Platform::DI::DiContainer& container)
    : defaults(std::make_unique<Defaults>()), c{BoundOr<ISeasonControllerFactory>(container, defaults->factory),
                                                BoundOr<ISeasonStaticModelProvider>(container, defaults->rows),
                                                BoundOr<ISeasonResetService>(container, defaults->reset),
                                                BoundOr<ISeasonSystemEventsListener>(container, defaults->events),
                                                BoundOr<ISeasonTimeProvider>(container, defaults->time)} {}

SeasonsSystem::~SeasonsSystem() = default;

void SeasonsSystem::Tick(float deltaTime) {
    // Cleared before the current season ticks: one that finishes during this tick stays alive
    // until the next.
    finishedSeasons.clear();
    if (currentSeason) currentSeason->Tick(deltaTime);
}

bool SeasonsSystem::IsSeasonActive() const {
    return currentSeason && currentSeason->HasStarted() && !currentSeason->HasFinished() &&
           !currentSeason->IsInPostSeason();
}

bool SeasonsSystem::IsPostSeasonActive() const {
    return currentSeason && currentSeason->HasStarted() && !currentSeason->HasFinished() &&
           currentSeason->IsInPostSeason();
}

bool SeasonsSystem::IsFeatureActive(const std::string& featureId) const {
    // A feature stops with the season's active time; the post-season no longer has it.
    if (!IsSeasonActive()) return false;
    const std::vector<std::string>& features = currentSeason->Model().StaticModel().features;
    return std::find(features.begin(), features.end(), featureId) != features.end();
}

void SeasonsSystem::TryCreateCurrentSeason() {
    // Parking the old season leaves currentSeason null, and it stays null when no row is left.
    if (currentSeason) finishedSeasons.push_back(std::move(currentSeason));
    const std::vector<std::shared_ptr<const SeasonStaticModel>> rows = c.rows.GetAllStaticModels();
    // With 3 rows, a count of 2 picks the last one and a count of 3 leaves no season.
    if (_completedSeasons < 0 || static_cast<std::size_t>(_completedSeasons) >= rows.size()) return;
    currentSeason = c.factory.Create(rows[static_cast<std::size_t>(_completedSeasons)]);
    if (currentSeason) currentSeason->BindEventsListener(*this);
}

void SeasonsSystem::FinishCurrentSeason() {
    if (!currentSeason) return;
    finishedSeasons.push_back(std::move(currentSeason));
    // The count goes up before the next season is made, because it picks the row. At its maximum
    // it stays put instead of overflowing.
    if (_completedSeasons < INT32_MAX) ++_completedSeasons;
    TryCreateCurrentSeason();
    // Reported last, so that a listener asking for the current season already gets the next one,
    // or none.
    c.events.OnPostSeasonFinished();
}

void SeasonsSystem::OnSeasonStarted(SeasonController& season) { c.events.OnSeasonStarted(season); }

void SeasonsSystem::OnPostSeasonStarted(SeasonController& season) {
    // Only the current season may reset the game's season data or move the saved end time.
    if (&season == currentSeason.get()) StartPostSeason(season);
}

// A season whose post-season was handled before (it is re-entered after a load) is neither reported nor reset
// again.
void SeasonsSystem::StartPostSeason(SeasonController& season) {
    // A season started at 1000 that entered its post-season at 5000 leaves 5000 here. Entered
    // again after a load, 1000 is below 5000 and nothing is repeated; a later season, started at
    // 9000, passes.
    if (season.Model().startTimestamp < _lastSeasonEndTimestamp) return;
    // The model is shared, so it stays readable after its controller is destroyed.
    lastCompletedSeason = season.SharedModel();
    _lastSeasonEndTimestamp = c.time.GetCurrentTimestamp();
    // The end is reported before the reset runs, so listeners are called ahead of it.
    c.events.OnSeasonFinished(season.Model());
    c.reset.ResetSeasonData();
}

void SeasonsSystem::OnSeasonFinished(SeasonController& season) {
    if (&season == currentSeason.get()) FinishCurrentSeason();
}

void SeasonsSystem::OnPrizeClaimed(SeasonController& season, SeasonPrizeController& prize) {
    c.events.OnPrizeClaimed(season, prize);
}

void SeasonsSystem::OnPointsAdded(SeasonController& season) { c.events.OnPointsAdded(season); }

SeasonsSystemPersistentModel SeasonsSystem::GeneratePersistentData() const {
    SeasonsSystemPersistentModel record;
    // Without a current season the record's optional stays empty, and loading then restores only
    // the count and the end time.
    if (currentSeason) record.currentSeason = currentSeason->GeneratePersistentData();
    record.completedSeasons = _completedSeasons;
    record.lastSeasonEndTimestamp = _lastSeasonEndTimestamp;
    return record;
}

void SeasonsSystem::LoadPersistentData(const SeasonsSystemPersistentModel* record) {
    // A null record loads the defaults: no completed seasons, so the first row becomes current.
    const SeasonsSystemPersistentModel newGame;
    const SeasonsSystemPersistentModel& loaded = record ? *record : newGame;
    _completedSeasons = loaded.completedSeasons;
    _lastSeasonEndTimestamp = loaded.lastSeasonEndTimestamp;
    // Needs the count restored above, which alone picks the row; the saved season's data is then
    // put on whichever season that gives.
    TryCreateCurrentSeason();
    if (!currentSeason) return;
    if (loaded.currentSeason) currentSeason->LoadPersistentData(*loaded.currentSeason);
    // Runs even without saved season data, and after the points are loaded, so that the next goal
    // is worked out on the restored state.
    currentSeason->SetGoalData();
}

} // namespace Tamsel::Brovan::Season
