#pragma once

#include "Modules/Season/Runtime/Primary/ISeasonEventsListener.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Season {

class ISeasonControllerFactory;
class ISeasonResetService;
class ISeasonStaticModelProvider;
class ISeasonSystemEventsListener;
class ISeasonTimeProvider;

// The seasons of the rows, one after another: the current one is the row after those completed. It hears its
// season's changes and acts for the current one only: the reset and the game's reports when the post-season
// begins, the next row when it is over.
class SeasonsSystem : public ISeasonsSystem, public ISeasonEventsListener {
public:
    struct Collaborators {
        ISeasonControllerFactory& factory;
        const ISeasonStaticModelProvider& rows;
        ISeasonResetService& reset;
        ISeasonSystemEventsListener& events;
        const ISeasonTimeProvider& time;
    };

    explicit SeasonsSystem(Collaborators collaborators);
    // A port the container does not bind is a do-nothing one.
    explicit SeasonsSystem(Platform::DI::DiContainer& container);
    ~SeasonsSystem() override;

    void Initialize() override {}
    void Tick(float deltaTime) override;
    void Dispose() override {}
    bool HasSeason() const override { return currentSeason != nullptr; }
    bool IsSeasonActive() const override;
    bool IsPostSeasonActive() const override;
    SeasonController* CurrentSeason() const override { return currentSeason.get(); }
    const SeasonModel* LastCompletedSeason() const override { return lastCompletedSeason.get(); }
    std::int32_t CompletedSeasons() const override { return _completedSeasons; }
    void FinishCurrentSeason() override;
    bool IsFeatureActive(const std::string& featureId) const override;
    void LoadPersistentData(const SeasonsSystemPersistentModel* record) override;
    SeasonsSystemPersistentModel GeneratePersistentData() const override;
    std::int32_t LastSeasonEndTimestamp() const { return _lastSeasonEndTimestamp; }

    void OnSeasonStarted(SeasonController& season) override;
    void OnPostSeasonStarted(SeasonController& season) override;
    void OnSeasonFinished(SeasonController& season) override;
    void OnPrizeClaimed(SeasonController& season, SeasonPrizeController& prize) override;
    void OnPointsAdded(SeasonController& season) override;

private:
    struct Defaults;

    void TryCreateCurrentSeason();
    void StartPostSeason(SeasonController& season);

    std::unique_ptr<Defaults> defaults;
    Collaborators c;
    std::int32_t _completedSeasons = 0;
    std::int32_t _lastSeasonEndTimestamp = 0;
    std::unique_ptr<SeasonController> currentSeason;
    // Finished seasons stay until the next tick: they may still be running the calls that finished them.
    std::vector<std::unique_ptr<SeasonController>> finishedSeasons;
    std::shared_ptr<const SeasonModel> lastCompletedSeason;
};

} // namespace Tamsel::Brovan::Season
