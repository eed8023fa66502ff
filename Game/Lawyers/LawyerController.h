#pragma once

#include "Game/Lawyers/LawyerModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"

#include <memory>
#include <string>

namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::TimedJobs {
struct TimedJobSaveModel;
}
namespace Tamsel::Brovan::LawyerAttributes {
class IAttributeStaticModelProvider;
}
namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Lawyers {

// A hired lawyer or a draft candidate: a person of the row "LAWYER" with its salary, attributes and save record.
class LawyerController : public Brovan::People::BrovanPeopleController, public Brovan::Zones::IOfficeLawyer {
public:
    using BrovanPeopleController::BrovanPeopleController;

    // The person's services, the zones, the attribute rows and the bonuses; each may be missing.
    void Inject(Platform::DI::DiContainer& container);

    // The model as a lawyer's; null when it is another kind's.
    LawyerModel* Lawyer() const;
    // The office room the lawyer belongs to; null in none.
    Brovan::Zones::ILawyerOffice* Office() const;

    // Money per game hour: the base salary, reduced by the office's salary bonuses, rounded half to even.
    double GetSalary() const;
    // The saved procedure job, made again in the lawyer's zone for the zone-job listener of the lawyer. It lasts
    // the office's procedure duration without the instant chance: restoring rolls nothing and spends no skill.
    void StartJobFromPersistentModel(const Tamsel::TimedJobs::TimedJobSaveModel& saveModel);

    const std::string& Season() const override;
    void SetSeason(const std::string& seasonId) override;
    bool FromGacha() const override;

protected:
    void LoadPersistentDataInternal(const Brovan::People::BrovanPeoplePersistentModel& persistentData) override;
    std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> GeneratePersistentDataInternal() override;
    std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> GeneratePersistentModel() override;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
    Brovan::LawyerAttributes::IAttributeStaticModelProvider* attributeRows = nullptr;
    Bonuses::BrovanBonusesService* bonusesService = nullptr;
};

} // namespace Tamsel::Brovan::Game::Lawyers
