// The energy and the flags written into the whole save root, stored as text and read back into a new game.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/SystemPersistentDataPort.h"
#include "Modules/Energy/Runtime/Primary/EnergySystem.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyStatsProvider.h"
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Tamsel::Brovan::Game;

// One game's energy and flags with the save's ports over them.
struct Game {
    // Initializes both systems before a port can load into them, so the loaded records land on
    // systems that are already started.
    Game() {
        energy.Initialize();
        flags.Initialize();
    }
    Tamsel::Brovan::Energy::DefaultEnergyStatsProvider base;
    Tamsel::Brovan::Energy::DefaultEnergyEventsListener quiet;
    // The members stand in order of need: the provider and listener come before the energy system
    // built from them, and the systems before their ports.
    Tamsel::Brovan::Energy::EnergySystem energy{base, quiet};
    Tamsel::Brovan::Flags::FlagsProviderService flags;
    SystemPersistentDataPort<Tamsel::Brovan::Energy::IEnergySystem, EnergySystemPersistentModel> energyPort{energy};
    SystemPersistentDataPort<Tamsel::Brovan::Flags::IFlagsProviderService, FlagsPersistentModel> flagsPort{flags};
};

TEST(SystemRecordsRoundTripTest, EnergyAndFlagsComeBackFromTheStoredRoot) {
    Tamsel::Json::Testing::JsonTestSystem json;
    Game played;
    played.energy.AddEnergy(3, false);
    played.energy.AddMaxCapacity(2);
    // Ticks before the generation bonus is added, so these 1.5 pass at the plain rate.
    played.energy.Tick(1.5f);
    played.energy.AddTemporaryMaxCapacity(2, 30.0f);
    played.energy.AddTemporaryGenerationBonus(0.5f, 60.0f);
    // Returns the flag's former value and sets it, so the first call gives false and the same call
    // in the next game gives true.
    EXPECT_FALSE(played.flags.GetAndSetFlag("ALERTS", "GENERIC_7"));
    played.flags.SetFlag("GLOBAL", "GEMS_VISIBLE");

    BrovanGamePersistentModel root;
    root.energy = played.energyPort.GeneratePersistentData();
    root.flags = played.flagsPort.GeneratePersistentData();
    const std::string text = *json.json.SerializeObject(root);
    // Reads the text with a separate parser, so the stored names and nesting are checked apart
    // from the code that loads them.
    const nlohmann::json stored = nlohmann::json::parse(text);
    EXPECT_EQ(stored["energy"]["currentEnergy"], 3);
    EXPECT_EQ(stored["energy"]["temporaryCapacityModels"][0]["capacity"], 2);
    EXPECT_EQ(stored["flags"]["flags"]["GLOBAL"]["GEMS_VISIBLE"], true);

    BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(text, loaded));
    // Shares nothing with `played`, so what it reports below can only have come through the text.
    Game next;
    next.energyPort.LoadPersistentData(loaded.energy);
    next.flagsPort.LoadPersistentData(loaded.flags);
    EXPECT_EQ(next.energy.GetEnergy(), 3);
    // Of the 9, 2 are the added capacity and 2 the temporary one, which leaves 5 for the base, so
    // both kinds must have been restored.
    EXPECT_EQ(next.energy.GetMaxCapacity(), 9);
    // The tick of 1.5 leaves 3.5 at the plain rate. The restored bonus of 0.5 raises the rate from
    // 1 to 1.5, giving about 2.33. Losing either the progress or the bonus would change the
    // result.
    EXPECT_FLOAT_EQ(next.energy.GetTimeLeftForNextEnergy(), 3.5f / 1.5f);
    EXPECT_TRUE(next.flags.GetAndSetFlag("ALERTS", "GENERIC_7"));
    EXPECT_TRUE(next.flags.GetFlag("GLOBAL", "GEMS_VISIBLE"));

    // A root that stored null for either leaves the new game as it started.
    Game fresh;
    fresh.energyPort.LoadPersistentData(std::nullopt);
    fresh.flagsPort.LoadPersistentData(std::nullopt);
    EXPECT_EQ(fresh.energy.GetEnergy(), 0);
    EXPECT_FALSE(fresh.flags.GetFlag("GLOBAL", "GEMS_VISIBLE"));
}

} // namespace
