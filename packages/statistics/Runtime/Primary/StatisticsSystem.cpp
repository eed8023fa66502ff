/*
 * Keeps the counters in three in-memory maps, filled from the persistence port by Initialize and
 * handed back to it by Save. The Set and Add methods write the map first and then tell the
 * listener, within the same call. Loading and clearing replace the contents without telling the
 * listener.
 */
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"

#include "packages/statistics/Runtime/Secondary/IStatisticsEventsListener.h"
#include "packages/statistics/Runtime/Secondary/IStatisticsPersistentDataService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Statistics {

StatisticsSystem::StatisticsSystem(Platform::DI::DiContainer& container)
    : StatisticsSystem(container.Resolve<IStatisticsPersistentDataService>(),
                       container.Resolve<IStatisticsEventsListener>()) {}

void StatisticsSystem::Initialize() {
    // Emptied before the load, so no earlier counter is left standing while the record is fetched.
    Clear();
    Load();
}

void StatisticsSystem::Dispose() { Clear(); }

void StatisticsSystem::Clear() {
    ints.clear();
    doubles.clear();
    floats.clear();
}

void StatisticsSystem::Load() {
    StatisticsSaveModel record = persistence.LoadStatisticsPersistenceData();
    ints = std::move(record.intValues);
    doubles = std::move(record.doubleValues);
    floats = std::move(record.floatValues);
}

void StatisticsSystem::Save() { persistence.SaveStatisticsPersistentData(GetSaveModel()); }

void StatisticsSystem::SetInt(const std::string& id, std::int32_t value) {
    // The assignment is evaluated before the call, so a listener that reads the counter back gets
    // the new value.
    listener.OnStatisticIntValueChanged(id, ints[id] = value);
}

void StatisticsSystem::SetDouble(const std::string& id, double value) {
    listener.OnStatisticDoubleValueChanged(id, doubles[id] = value);
}

void StatisticsSystem::SetFloat(const std::string& id, float value) {
    listener.OnStatisticFloatValueChanged(id, floats[id] = value);
}

void StatisticsSystem::AddInt(const std::string& id, std::int32_t value) {
    // Wraps like the 32-bit counter it is rather than overflowing into undefined behaviour.
    std::int32_t& stored = ints[id];
    // The sum is taken unsigned: 2147483647 plus 1 is stored as -2147483648.
    stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) + static_cast<std::uint32_t>(value));
    listener.OnStatisticIntValueChanged(id, stored);
}

void StatisticsSystem::AddDouble(const std::string& id, double value) {
    // Indexing creates an absent counter at 0, so adding 0.5 to it stores and reports 0.5.
    listener.OnStatisticDoubleValueChanged(id, doubles[id] += value);
}

void StatisticsSystem::AddFloat(const std::string& id, float value) {
    listener.OnStatisticFloatValueChanged(id, floats[id] += value);
}

} // namespace Tamsel::Statistics
