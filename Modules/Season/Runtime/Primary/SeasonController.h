#pragma once

#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Modules/Season/Runtime/Primary/SeasonsSystemPersistentModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::User {
class BrovanUserModel;
}

namespace Tamsel::Brovan::Season {

class ISeasonCaseService;
class ISeasonEndConditionsService;
class ISeasonEventsListener;
class ISeasonPointsMultiplierService;
class ISeasonPremiumPurchaseService;
class ISeasonPrizeClaimService;
class ISeasonPrizeControllerFactory;
class ISeasonStartConditionsService;
class ISeasonTimeProvider;
class SeasonPrizeController;

// One season's life on the server clock: waiting for its start conditions, active, in its post-season, finished.
// It earns points, keeps the next step of its track, and reports each change to its listener (the system).
class SeasonController {
public:
    // What the season works with; the profile (null: none) holds the claimed steps and the pass.
    struct Ports {
        const ISeasonTimeProvider& time;
        const ISeasonStartConditionsService& startConditions;
        const ISeasonEndConditionsService& endConditions;
        ISeasonCaseService& caseService;
        ISeasonPrizeClaimService& prizeClaim;
        ISeasonPrizeControllerFactory& prizeControllers;
        ISeasonPremiumPurchaseService& premiumPurchase;
        const ISeasonPointsMultiplierService& pointsMultiplier;
        const User::BrovanUserModel* profile;
    };

    // The model's track must have been made with the same end conditions.
    SeasonController(std::shared_ptr<SeasonModel> model, Ports ports);
    // A controller on a new model of the row (its track made), with its prize controllers and its goal data.
    static std::unique_ptr<SeasonController> Create(std::shared_ptr<const SeasonStaticModel> row, Ports ports);
    virtual ~SeasonController();
    SeasonController(const SeasonController&) = delete;
    SeasonController& operator=(const SeasonController&) = delete;

    // Until the system binds itself, nobody hears the season.
    void BindEventsListener(ISeasonEventsListener& listener) { events = &listener; }

    const std::string& Id() const { return model->Id(); }
    const SeasonModel& Model() const { return *model; }
    const std::shared_ptr<SeasonModel>& SharedModel() const { return model; }

    // Started before the current second: during the second of its start a season has not started yet.
    bool HasStarted() const;
    // The start is stamped, from its very second on; the start guards read this, so that two tries in one
    // second start the season once.
    bool HasStartTimestamp() const { return model->startTimestamp > 0; }
    bool IsActive() const { return HasStarted() && !_finished; }
    bool HasFinished() const { return _finished; }
    bool IsInPostSeason() const { return _isInPostSeason; }
    bool HasAllPrizes() const { return _hasAllPrizes; }
    bool PostSeasonTimeStarted() const;
    bool SeasonTimeEnded() const;
    // The profile's current season is this one: the server holds its data.
    bool HoldsThisSeason() const;
    // From the profile while it holds this season's data; else -1, -1 and false.
    std::int32_t LastFreePrizeClaimed() const;
    std::int32_t LastPremiumPrizeClaimed() const;
    bool PremiumPassPurchased() const;

    // Unless forced, only when the start conditions hold: points to 0, the start stamped now, the season's case
    // made, the start reported. Whether it started.
    virtual bool TryStartSeason(bool forceStart);
    // Enters the post-season once its time has come, then finishes once the post-season's has.
    void Tick(float deltaTime);
    // The same by the end conditions: all prizes with the case won, then all prizes with the pass.
    virtual void OnSeasonMilestoneAchieved();
    // Adds the amount times the points multiplier, reports it, and checks the next claim.
    void AddSeasonPoints(double amount);

    // Claims the next step once its goal is reached, while the season runs and the claim service allows it.
    virtual void CheckPrizeClaim();
    // Runs SetAsClaimed on every step claimed before this run.
    virtual void RecheckClaimedPrizes();
    // The claim's replies: the listener hears the prize, then the next step may follow at once; a refusal only
    // recomputes the goal data, the step is tried again at the next check.
    void OnPrizeClaimSuccessful(SeasonPrizeController& prize);
    void OnPrizeClaimFailed();
    // The store sold the pass: it is registered on the server, then the track catches up and onSuccess runs.
    void OnPremiumPassPurchased(std::function<void()> onSuccess);
    // The post-season offer: every step of both tracks, by points past the top goal and the pass.
    void OnGetAllMissingPrizesPurchased(std::function<void()> onSuccess);

    // One controller per step, by the factory (a kind it does not know has none).
    void CreatePrizeControllers();
    // The next step the player owns and has not claimed, its goal, and whether none is left.
    void SetGoalData();
    bool IsPrizeAlreadyClaimed(const SeasonPrizeModel& prize) const;
    // The first step after `index` on the free or premium track; the number of steps when there is none.
    std::int32_t GetNextPrizeIndex(std::int32_t index, bool premium) const;
    // Null for a step whose kind has no controller.
    SeasonPrizeController* PrizeController(std::int32_t listIndex) const;

    SeasonPersistentModel GeneratePersistentData() const;
    // The points and both times; the saved id is not compared.
    void LoadPersistentData(const SeasonPersistentModel& record);

private:
    std::int32_t Now() const;
    void StartPostSeason();
    void FinishSeason();

    std::shared_ptr<SeasonModel> model;
    Ports ports;
    ISeasonEventsListener* events = nullptr;
    void StartPrizeClaim(std::int32_t listIndex);

    std::vector<std::shared_ptr<SeasonPrizeController>> _prizes;
    // The server's replies may come after the season is gone: they check this first.
    std::shared_ptr<SeasonController*> _alive = std::make_shared<SeasonController*>(this);
    bool _hasAllPrizes = false;
    bool _finished = false;
    bool _isInPostSeason = false;
};

} // namespace Tamsel::Brovan::Season
