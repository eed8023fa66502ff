/*
 * Checks the counter store against an in-memory record and a listener that writes down what it
 * hears. GoogleTest builds a fresh fixture for each test, so counters, record and heard lines
 * start empty. Initialize is called only in the last test; the others work on the maps as
 * constructed.
 */
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/IStatisticsEventsListener.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Statistics::StatisticsSaveModel;
using Tamsel::Statistics::StatisticsSystem;

// Turns each notification into one line of type, name and value, in order of arrival.
// std::to_string prints six decimals, so 0.5 is heard as 0.500000.
struct Heard : Tamsel::Statistics::IStatisticsEventsListener {
    void OnStatisticIntValueChanged(const std::string& id, std::int32_t value) override {
        told.push_back("int " + id + " " + std::to_string(value));
    }
    void OnStatisticDoubleValueChanged(const std::string& id, double value) override {
        told.push_back("double " + id + " " + std::to_string(value));
    }
    void OnStatisticFloatValueChanged(const std::string& id, float value) override {
        told.push_back("float " + id + " " + std::to_string(value));
    }
    std::vector<std::string> told;
};

class StatisticsSystemTest : public ::testing::Test {
protected:
    Tamsel::Statistics::HeldStatisticsRecord persistence;
    Heard listener;
    // Declared last because it keeps references to the two members above: they are built before it
    // and destroyed after it.
    StatisticsSystem statistics{persistence, listener};
};

TEST_F(StatisticsSystemTest, AddsStartFromAnAbsentCounterAndTheListenerHearsTheStoredValue) {
    statistics.AddInt("HIRED", 3);
    // 3 is already stored, so the listener hears the sum 5, not the added 2.
    statistics.AddInt("HIRED", 2);
    statistics.AddDouble("ACUMULATED_MONEY", 0.5);
    statistics.AddFloat("GLOBAL_PRESTIGE", 1.0f);
    statistics.SetInt("ZONE_A", 4);
    EXPECT_EQ(statistics.GetInt("HIRED"), 5);
    EXPECT_EQ(statistics.GetInt("NEVER"), 0);
    EXPECT_EQ(listener.told, (std::vector<std::string>{"int HIRED 3", "int HIRED 5", "double ACUMULATED_MONEY 0.500000",
                                                       "float GLOBAL_PRESTIGE 1.000000", "int ZONE_A 4"}));
}

TEST_F(StatisticsSystemTest, TheThreeMapsAreIndependent) {
    statistics.SetFloat("X", 2.0f);
    statistics.SetDouble("X", 7.0);
    // Only the float and double maps hold the name, so the integer read falls back to 0.
    EXPECT_EQ(statistics.GetInt("X"), 0);
    EXPECT_EQ(statistics.GetFloat("X"), 2.0f);
    EXPECT_EQ(statistics.GetDouble("X"), 7.0);
}

TEST_F(StatisticsSystemTest, SaveHandsOverACopyThatLaterChangesLeaveAlone) {
    statistics.SetInt("A", 1);
    statistics.Save();
    statistics.SetInt("A", 2);
    statistics.SetFloat("B", 1.0f);
    // The record still holds 1 although the live counter is now 2.
    EXPECT_EQ(persistence.record.intValues.at("A"), 1);
    EXPECT_TRUE(persistence.record.floatValues.empty());
}

TEST_F(StatisticsSystemTest, InitializeReplacesTheCountersByTheSavedOnesAndDisposeClearsThem) {
    statistics.SetDouble("ACUMULATED_MONEY", 500); // written by the currencies' initial amounts
    persistence.record.intValues["TOTAL_PROCEDURES_FINISHED"] = 9;
    persistence.record.doubleValues["CURRENT_MONEY"] = 120.5;
    statistics.Initialize();
    // The 500 is gone because the record has no such name: Initialize replaces, it does not merge.
    EXPECT_EQ(statistics.GetDouble("ACUMULATED_MONEY"), 0);
    EXPECT_EQ(statistics.GetInt("TOTAL_PROCEDURES_FINISHED"), 9);
    EXPECT_EQ(statistics.GetDouble("CURRENT_MONEY"), 120.5);
    statistics.Dispose();
    EXPECT_EQ(statistics.GetInt("TOTAL_PROCEDURES_FINISHED"), 0);
}

} // namespace
