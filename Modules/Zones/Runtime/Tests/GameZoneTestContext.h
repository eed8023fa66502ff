/*
 * Builds a ready container for zone tests and gives them short ways to make rows and zones. The
 * constructor hands a binding function to ZonesTestContext, which binds this context's own kinds,
 * rules, bonuses, money and recording pools as instances. A test can therefore change those
 * members at a later point and the zones see the change on their next query. The usual order is
 * Row, then Zone for that row, then changes to the rules or money, then the call under test.
 */
#pragma once

// The zones module composed with the game's zone factories and kinds, over rules, bonuses and money that the
// tests set, and recording marker pools.

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneControllerFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModelFactory.h"
#include "Modules/Zones/Runtime/Secondary/IZoneBonusProvider.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCanLevelUpService.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCurrencyProvider.h"
#include "Modules/Zones/Runtime/Secondary/IZoneDependenciesService.h"
#include "Modules/Zones/Runtime/Tests/RecordingZoneMarkerPools.h"
#include "packages/zones/Tests/ZonesTestContext.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Tamsel::Brovan::Zones::Testing {

using Tamsel::Zones::Testing::ZonesTestContext;

// One object answers for both services. Each set holds the ids of zones that fail that check, so
// with empty sets every zone passes, and a test blocks a zone by inserting its id.
struct Rules : IZoneDependenciesService, IZoneCanLevelUpService {
    bool AreAllDependenciesMet(const BrovanZoneController& zone) const override {
        return AreZoneDependenciesMet(zone) && AreInvestigationDependenciesMet(zone);
    }
    bool AreZoneDependenciesMet(const BrovanZoneController& zone) const override {
        return !zoneUnmet.contains(zone.Model().id);
    }
    bool AreInvestigationDependenciesMet(const BrovanZoneController& zone) const override {
        return !investigationUnmet.contains(zone.Model().id);
    }
    // Vault capacity is not something a test can vary here, so it cannot be the reason a zone is
    // refused.
    bool IsVaultCapacityEnough(const BrovanZoneController&) const override { return true; }
    bool ZoneMeetRequirementsToLevelUp(const BrovanZoneController& zone) const override {
        return !tierIncomplete.contains(zone.Model().id);
    }
    std::set<std::string> zoneUnmet, investigationUnmet, tierIncomplete;
};

// The storage bonus is looked up by zone id alone, whatever the second argument says, and is 0 for
// an id that is not in the map. The queue bonus is the same for every zone.
struct Bonuses : IZoneBonusProvider {
    std::int32_t GetStorageBonusAmount(const std::string& zoneId, const std::string&) override {
        const auto found = storage.find(zoneId);
        return found == storage.end() ? 0 : found->second;
    }
    std::int32_t GetUpgradeQueueAmount(const std::string&) override { return queue; }
    std::map<std::string, std::int32_t> storage;
    std::int32_t queue = 0;
};

struct Money : IZoneCurrencyProvider {
    double GetMoney() const override { return amount; }
    double amount = 0;
};

struct GameZoneTestContext {
    // `bindFirst` binds ports of a test's own (real marker pools) before the recording ones fill in the rest.
    explicit GameZoneTestContext(const std::function<void(Platform::DI::DiContainer&)>& bindFirst = {})
        : zones([this, &bindFirst](Platform::DI::DiContainer& c) {
              // The test's own bindings come first so that the HasBinding checks below can see
              // them and leave them in place.
              if (bindFirst) bindFirst(c);
              c.Bind<BrovanZoneKinds>().FromInstance(kinds);
              // Rules has two interface bases, so the casts choose which of them each binding
              // receives.
              c.Bind<IZoneDependenciesService>().FromInstance(static_cast<IZoneDependenciesService&>(rules));
              c.Bind<IZoneCanLevelUpService>().FromInstance(static_cast<IZoneCanLevelUpService&>(rules));
              c.Bind<IZoneBonusProvider>().FromInstance(bonuses);
              c.Bind<IZoneCurrencyProvider>().FromInstance(money);
              if (!c.HasBinding<IUpgradableZoneViewPool>())
                  c.Bind<IUpgradableZoneViewPool>().FromInstance(upgradeMarkers);
              if (!c.HasBinding<IZoneMoneyFxPool>()) c.Bind<IZoneMoneyFxPool>().FromInstance(moneyEffects);
              c.Bind<Tamsel::Zones::IZoneModelFactory>().To<BrovanZoneModelFactory>().AsSingle();
              c.Bind<Tamsel::Zones::IZoneControllerFactory>().To<BrovanZoneControllerFactory>().AsSingle();
          }) {}

    // A game row of maxLevel levels whose builds take buildDuration seconds each.
    BrovanZoneStaticModel& Row(const std::string& id, std::int32_t maxLevel, std::vector<float> buildDuration = {}) {
        // The row is returned by reference so that a test can fill in further fields, such as
        // capacity or moneyCost. Using the same id again replaces the row in the map.
        auto row = std::make_shared<BrovanZoneStaticModel>();
        row->id = id;
        row->maxLevel = maxLevel;
        row->buildDuration = std::move(buildDuration);
        zones.rows.rows[id] = row;
        return *row;
    }
    // A game zone of the row at a level, with a recording view bound.
    BrovanZoneController& Zone(const std::string& id, const std::string& templateId, std::int32_t level = 0,
                               std::int32_t initialLevel = 0) {
        // Row has to be called for templateId beforehand: Create gives null for an unknown
        // template, and the zone is used at once.
        auto* zone = dynamic_cast<BrovanZoneController*>(zones.zones().Create(id, templateId));
        // The level is written straight into the model, without a build, and before binding, so
        // the view meets a zone that already stands at that level.
        zone->Model().level = level;
        zone->BindView(zones.View(id, templateId, initialLevel));
        return *zone;
    }
    RecordingUpgradableZoneView* Marker(const BrovanZoneController& zone) const {
        // The cast holds only while upgradeMarkers is the bound pool; a pool supplied through
        // bindFirst may hand out another view type. The result is null when the zone has no
        // marker.
        return static_cast<RecordingUpgradableZoneView*>(zone.UpgradableZoneView());
    }

    BrovanZoneKinds kinds;
    Rules rules;
    Bonuses bonuses;
    Money money;
    RecordingUpgradableZoneViewPool upgradeMarkers;
    RecordingZoneMoneyFxPool moneyEffects;
    // This stays the last member: the binding function refers to the members above, so they must
    // be constructed before it runs and destroyed after the zones that use them.
    ZonesTestContext zones;
};

} // namespace Tamsel::Brovan::Zones::Testing
