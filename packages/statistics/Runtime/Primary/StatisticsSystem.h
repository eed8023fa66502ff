/*
 * Stores named counters in memory between a persistence port, which supplies and takes whole
 * records, and a listener told of single changes. Reads share one lookup template, while Set and
 * Add have a method per type because each type has its own listener call. Saved values can be read
 * only after Initialize; until then the maps hold just what was set or added.
 */
#pragma once

#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/statistics/Runtime/Primary/StatisticsSaveModel.h"

#include <map>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Statistics {

class IStatisticsEventsListener;
class IStatisticsPersistentDataService;

class StatisticsSystem : public IStatisticsSystem {
public:
    // Both collaborators are kept as references, not owned, and must outlive the system.
    StatisticsSystem(IStatisticsPersistentDataService& persistence, IStatisticsEventsListener& listener)
        : persistence(persistence), listener(listener) {}
    explicit StatisticsSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    std::int32_t GetInt(const std::string& id) const override { return Get(ints, id); }
    double GetDouble(const std::string& id) const override { return Get(doubles, id); }
    float GetFloat(const std::string& id) const override { return Get(floats, id); }
    void SetInt(const std::string& id, std::int32_t value) override;
    void SetDouble(const std::string& id, double value) override;
    void SetFloat(const std::string& id, float value) override;
    void AddInt(const std::string& id, std::int32_t value) override;
    void AddDouble(const std::string& id, double value) override;
    void AddFloat(const std::string& id, float value) override;
    void Save() override;

    // A new record holding copies of the three maps.
    StatisticsSaveModel GetSaveModel() const { return {ints, doubles, floats}; }

private:
    template <class T>
    static T Get(const std::map<std::string, T>& values, const std::string& id) {
        // A find rather than indexing: a read never inserts the name, so asking for an unknown
        // counter adds nothing to the next save.
        auto it = values.find(id);
        return it == values.end() ? T{} : it->second;
    }
    void Load();
    void Clear();

    IStatisticsPersistentDataService& persistence;
    IStatisticsEventsListener& listener;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, double> doubles;
    std::map<std::string, float> floats;
};

} // namespace Tamsel::Statistics
