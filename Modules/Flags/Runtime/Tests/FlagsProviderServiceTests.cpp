/*
 * Exercises FlagsProviderService directly, without a container: the read-and-set result, the round
 * trip through a record, the separation of contexts, and stored false values. Each test starts
 * with a newly made, initialized service from the fixture.
 */
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Flags::FlagsPersistentModel;
using Tamsel::Brovan::Flags::FlagsProviderService;

class FlagsProviderServiceTest : public ::testing::Test {
protected:
    FlagsProviderServiceTest() { flags.Initialize(); }
    FlagsProviderService flags;
};

TEST_F(FlagsProviderServiceTest, AFlagReadsFalseOnceThenTrueAlsoInANewGameFromItsRecord) {
    EXPECT_FALSE(flags.GetAndSetFlag("ALERTS", "GENERIC_7"));
    EXPECT_TRUE(flags.GetAndSetFlag("ALERTS", "GENERIC_7"));
    const FlagsPersistentModel record = flags.GeneratePersistentData();

    FlagsProviderService next;
    next.Initialize();
    next.LoadPersistentData(&record);
    // True on the first call in the second service: the value can have come from the record alone.
    EXPECT_TRUE(next.GetAndSetFlag("ALERTS", "GENERIC_7"));
    next.LoadPersistentData(nullptr);
    EXPECT_TRUE(next.GetFlag("ALERTS", "GENERIC_7")) << "no record changes nothing";
}

TEST_F(FlagsProviderServiceTest, ContextsAreIndependentAndAResetEmptiesOnlyItsOwn) {
    flags.SetFlag("ZONE_A", "REVEAL_1");
    flags.SetFlag("ZONE_B", "REVEAL_1");
    EXPECT_FALSE(flags.GetFlag("ZONE_C", "REVEAL_1"));
    // Resetting an unknown context must be harmless.
    flags.ResetAllFlags("NEVER_USED");
    EXPECT_FALSE(flags.GetFlag("NEVER_USED", "REVEAL_1"));
    flags.ResetAllFlags("ZONE_A");
    EXPECT_FALSE(flags.GetFlag("ZONE_A", "REVEAL_1"));
    EXPECT_TRUE(flags.GetFlag("ZONE_B", "REVEAL_1"));
    const FlagsPersistentModel record = flags.GeneratePersistentData();
    // Set after the record was taken, to show that later writes do not reach it.
    flags.SetFlag("ZONE_B", "REVEAL_2");
    EXPECT_FALSE(record.flags.at("ZONE_B").contains("REVEAL_2")) << "the record is a copy";
    flags.Dispose();
    EXPECT_FALSE(flags.GetFlag("ZONE_B", "REVEAL_1"));
}

TEST_F(FlagsProviderServiceTest, AStoredFalseFlagReadsFalseAndIsSetByTheFirstRead) {
    FlagsPersistentModel record;
    // A record can hold an explicit false, which SetFlag itself never writes; the first read must
    // return that false and still turn the flag on.
    record.flags["GLOBAL"]["GEMS_VISIBLE"] = false;
    flags.LoadPersistentData(&record);
    EXPECT_FALSE(flags.GetAndSetFlag("GLOBAL", "GEMS_VISIBLE"));
    EXPECT_TRUE(flags.GetFlag("GLOBAL", "GEMS_VISIBLE"));
}

} // namespace
