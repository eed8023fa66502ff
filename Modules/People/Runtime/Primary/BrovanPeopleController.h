#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeoplePersistentModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleSubControllerFactories.h"
#include "Modules/People/Runtime/Secondary/IPeopleMoneyFx.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/Common/Watched.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::People {

class BrovanPeopleZoneTimedJobSubController;
class IBrovanPeopleNameService;
class IBrovanPeopleView;
class IPeopleMoneyFxPool;
class IPeopleVisualTemplatesService;
class PeopleAssociatedZoneSubController;
class PeopleQueueSubController;
class PeopleRequestsSubController;
class PeopleSlotSubController;

// A character of the firm: the generic person with a slot, requests, a queue place, a zone and a zone job, a
// look and a name, a money effect and a save record. Clients, employees, delivery workers and lawyers derive
// from it; the other kinds use it as it is.
class BrovanPeopleController : public Tamsel::People::PeopleController {
public:
    static constexpr std::string_view INITIALIZE = "INITIALIZE";
    static constexpr std::string_view RESTART = "RESTART";
    static constexpr std::string_view CLIENT_EXIT = "CLIENT_EXIT";

    BrovanPeopleController();
    // The model is given at once (the controller factory gives it later, through SetModel).
    explicit BrovanPeopleController(std::unique_ptr<BrovanPeopleModel> model);
    ~BrovanPeopleController() override;

    // The base's services, the sub-controllers' factories, the name and visual templates services, the money
    // effect pool and the random source; each may be missing.
    void Inject(Platform::DI::DiContainer& container);

    // The model as a game person's; null when it is not one.
    BrovanPeopleModel* brovanModel() const;
    // The view as a game person's; null without one.
    IBrovanPeopleView* View() const;
    PeopleSlotSubController* Slot() const { return slot.get(); }
    PeopleRequestsSubController* Requests() const { return requests.get(); }
    PeopleQueueSubController* Queue() const { return queue.get(); }
    PeopleAssociatedZoneSubController* AssociatedZone() const { return associatedZone.get(); }
    BrovanPeopleZoneTimedJobSubController* ZoneTimedJob() const { return zoneTimedJob.get(); }
    // The effect shown over the person while it is in the world; null when none is, or it has gone.
    IPeopleMoneyFx* MoneyFx() const { return moneyFx.Get(); }

    void LoadPersistentData(const BrovanPeoplePersistentModel& record);
    std::unique_ptr<BrovanPeoplePersistentModel> GeneratePersistentData();

    void AssignVisualNameAndGenderId();
    // Draws a visual in rotation and a name, unless a visual is chosen already.
    void AssignVisualAndName();
    void AssignSpecificVisualAndName(std::int32_t visual, std::int32_t name);
    void AssignSpecificVisualId(std::int32_t visual);
    void AssignRandomName();
    // The gender of the chosen visual's template; nothing while no visual is chosen.
    void AssignGender();
    std::string GetName() const;
    // The row's fixed suffix, else the visual number (drawn first when none is chosen) with at least two digits.
    std::string GetVisualSuffix();
    void RestartFSM();
    // Takes an effect from the pool when none is held and hangs it under the look; none when the pool has none.
    void ShowMoneyFx();
    // Finishes a running zone job unheard, then sends "CLIENT_EXIT".
    void CancelJobAndSendClientExitEvent();
    // Before the zones and timed jobs go: the machine is disabled and the person lets go of its zone, slot and
    // job without touching them.
    void ReleaseWorld();

    static std::string GetTemplatePath(std::string_view folderPath, std::string_view prefix, std::string_view suffix);

protected:
    void TickInternal(float deltaTime) override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SpawnInWorldInternal() override;
    void DespawnFromWorldInternal() override;
    virtual void LoadPersistentDataInternal(const BrovanPeoplePersistentModel& record);
    virtual std::unique_ptr<BrovanPeoplePersistentModel> GeneratePersistentDataInternal();
    virtual std::unique_ptr<BrovanPeoplePersistentModel> GeneratePersistentModel();

    Platform::DI::DiContainer* container = nullptr;
    IBrovanPeopleNameService* nameService = nullptr;
    IPeopleVisualTemplatesService* visualTemplatesService = nullptr;
    IPeopleMoneyFxPool* moneyFxPool = nullptr;

private:
    template <class T, class F>
    std::unique_ptr<T> Make(F* factory);
    Platform::Engine::Random& Random() const;

    PeopleSlotSubControllerFactory* slotFactory = nullptr;
    PeopleRequestsSubControllerFactory* requestsFactory = nullptr;
    PeopleQueueSubControllerFactory* queueFactory = nullptr;
    Platform::Engine::Random* random = nullptr;
    // Returns the effect held to its pool: it hangs under the look, which the pooled view may show for another
    // person next.
    void ReleaseMoneyFx();

    Platform::Watched<IPeopleMoneyFx> moneyFx;
    std::unique_ptr<PeopleSlotSubController> slot;
    std::unique_ptr<PeopleRequestsSubController> requests;
    std::unique_ptr<PeopleQueueSubController> queue;
    std::unique_ptr<PeopleAssociatedZoneSubController> associatedZone;
    std::unique_ptr<BrovanPeopleZoneTimedJobSubController> zoneTimedJob;
};

} // namespace Tamsel::Brovan::People
