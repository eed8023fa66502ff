#pragma once

#include "Game/Balance/Ports/IHiredStaffSalaries.h"
#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/Lawyers/LawyerGachaPrize.h"
#include "Game/Save/Records/LawyersSystemPersistentModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/Common/LivenessToken.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Zones {
class IUnplacedZones;
class IZonesSystem;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::People {
class IBrovanPeopleSystem;
}
namespace Tamsel::Brovan::LawyerDraft {
class ILawyerAttributeGenerator;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeRankProvider;
}
namespace Tamsel::Brovan::User {
class BrovanUserModel;
}
namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Lawyers {

class ILawyerDraftSystem;
class ILawyerExchangeCall;
class ILawyerShouldBeSeasonal;
class ILawyersSystemEventsListener;
class LawyerController;

// The firm's lawyers: made for the draft and from spin prizes, hired within the capacity (spins past it), fired
// (a spin's lawyer exchanged through the server first), placed in offices and taken out, paid, saved with their
// running procedures and the draft.
class LawyersSystem : public ILawyersSystem, public Balance::IHiredLawyerSalaries {
public:
    static constexpr const char* LAWYER_STATIC_ID = "LAWYER";

    using Filter = std::function<bool(const LawyerController&)>;

    struct Collaborators {
        Brovan::People::IBrovanPeopleSystem& peopleSystem;
        Tamsel::Zones::IZonesSystem* zonesSystem;
        Brovan::LawyerDraft::ILawyerAttributeGenerator& attributeGenerator;
        ILawyerExchangeCall& exchangeCall;
        ILawyerDraftSystem& draft;
        const Settings::BalanceSettings& balanceSettings;
        const Brovan::Prestige::IPrestigeRankProvider* prestigeRanks;
        ILawyersSystemEventsListener& listener;
        Tamsel::Save::ISaveService* saveService;
        ILawyerShouldBeSeasonal& seasonal;
        const Brovan::User::BrovanUserModel* userModel;
        Platform::Engine::Random& random;
        const Tamsel::Zones::IUnplacedZones* unplacedZones = nullptr;
    };

    explicit LawyersSystem(Collaborators collaborators) : c(collaborators) {}
    explicit LawyersSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;

    // By person id; empty outside Initialize and Dispose.
    const std::map<std::int32_t, LawyerController*>& HiredLawyers() const { return hiredLawyers; }
    std::int32_t GetLawyerCapacity() const;
    bool CanHireMoreLawyers() const;

    // A new lawyer with attributes of the draft rows, not hired; null when the row "LAWYER" makes no lawyer.
    LawyerController* CreateLawyerForDraft(const std::string& draftPrefix);
    // Hires one new lawyer per prize, past the capacity too.
    void CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity, const std::vector<LawyerGachaPrize>& prizes);
    // False, and nobody told, at capacity.
    bool AddLawyer(LawyerController& lawyer);
    bool AddLawyerFromGacha(LawyerController& lawyer, Brovan::LawyerAttributes::eRarity gachaRarity);
    // An ordinary lawyer goes at once; a spin's lawyer once the server has exchanged it, then the save is sent.
    void FireLawyer(LawyerController& lawyer);
    // Out of its office, out of the registry (the listener is told when it was hired) and out of the people.
    void RemoveLawyer(LawyerController& lawyer);
    // Told of every lawyer about to leave the people, hired or not, while it still lives (the draft drops the
    // candidate that holds it); one at a time, none to stop.
    void SetRemovalListener(std::function<void(const LawyerController&)> listener) { removal = std::move(listener); }

    // Frees the office of its lawyer first; the lawyer is not taken out of another office.
    void AssignLawyerToOffice(LawyerController& lawyer, Brovan::Zones::ILawyerOffice& office);
    void AssociateLawyerToOffice(LawyerController& lawyer, Brovan::Zones::ILawyerOffice& office, bool fromLoad);
    // The office's lawyer leaves it and the world, and stays hired.
    void FreeLawyerFromOffice(Brovan::Zones::ILawyerOffice& office);
    void FreeLawyerFromCurrentOffice(LawyerController& lawyer);

    std::vector<LawyerController*> Find(const Filter& filter) const;
    LawyerController* FindFirst(const Filter& filter) const;
    // A hired lawyer sits in no zone.
    bool IsAnyLawyerAvailable() const;

    double GetLawyerIdealSalary(const LawyerController& lawyer) const;
    double GetGachaLawyerSalary(const LawyerController& lawyer) const;
    void CheckSeason(LawyerController& lawyer);

    // Also makes the draft's saved candidates; null when the row "LAWYER" makes no lawyer.
    LawyerController* CreateLawyerFromPersistentModel(const LawyerPersistentModel& persistentModel);
    LawyersSystemPersistentModel GeneratePersistentData();
    // A null record is a new one. A saved lawyer the game cannot place (of another kind than "LAWYER", no row to
    // make it of, its office waiting in the save for its row, or an ordinary lawyer past the capacity) is logged
    // and written back unchanged after the hired ones.
    void LoadPersistentData(const LawyersSystemPersistentModel* persistentModel);

    std::vector<double> HiredLawyerSalaries() const override;

private:
    LawyerController* CreateLawyer();
    LawyerController* FindHired(std::int32_t id) const;
    // Why a saved lawyer cannot be placed among those loaded before it, or nullopt.
    std::optional<std::string> WhyUnplaced(const LawyerPersistentModel& saved, std::int64_t ordinaryLoaded) const;
    bool ExchangeIdHeld(const std::string& exchangeId) const;

    Collaborators c;
    std::map<std::int32_t, LawyerController*> hiredLawyers;
    // Renewed at Dispose: what the server answers later is dropped once the registry is disposed or gone.
    Platform::LivenessToken life;
    // The saved lawyers of the last load that could not be placed.
    std::vector<LawyerPersistentModel> unplaced;
    std::function<void(const LawyerController&)> removal;
};

} // namespace Tamsel::Brovan::Game::Lawyers
