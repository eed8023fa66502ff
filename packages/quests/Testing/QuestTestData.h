#pragma once

#include "packages/quests/Runtime/Primary/QuestsInstaller.h"
#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Quests::Testing {

namespace Model = Core::Game::Base::Model;
using Strings = std::vector<std::string>;

// Counters the tests set by hand.
struct Counters : Statistics::IStatisticsSystem {
    void Initialize() override {}
    void Dispose() override {}
    // An id that was never set reads as 0. The three number types live in separate maps, so one id
    // can hold a different value in each.
    std::int32_t GetInt(const std::string& id) const override { return Get(ints, id); }
    double GetDouble(const std::string& id) const override { return Get(doubles, id); }
    float GetFloat(const std::string& id) const override { return Get(floats, id); }
    void SetInt(const std::string& id, std::int32_t value) override { ints[id] = value; }
    void SetDouble(const std::string& id, double value) override { doubles[id] = value; }
    void SetFloat(const std::string& id, float value) override { floats[id] = value; }
    // Indexing creates a missing counter at 0 first, so adding 3 to a new id leaves 3.
    void AddInt(const std::string& id, std::int32_t value) override { ints[id] += value; }
    void AddDouble(const std::string& id, double value) override { doubles[id] += value; }
    void AddFloat(const std::string& id, float value) override { floats[id] += value; }
    void Save() override {}

    template <class T>
    static T Get(const std::map<std::string, T>& values, const std::string& id) {
        auto it = values.find(id);
        return it == values.end() ? T{} : it->second;
    }
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, double> doubles;
    std::map<std::string, float> floats;
};

struct Goal {
    std::string context;
    std::string counter;
    std::int32_t target;
    // Tests that leave out the fourth value get the checker that the installer binds.
    std::string check = QuestsInstaller::CHECK_STATISTIC;
};

inline std::shared_ptr<Model::QuestStaticModel> Row(const std::string& id, const std::vector<Goal>& goals,
                                                    bool resolvedAtServer = false) {
    auto row = std::make_shared<Model::QuestStaticModel>();
    row->id = id;
    row->resolved_at_server = resolvedAtServer;
    // The four lists run in parallel: entry i of each belongs to goal i, so they must grow
    // together.
    for (const Goal& goal : goals) {
        row->goal_check.push_back(goal.check);
        row->goal_context.push_back(goal.context);
        row->goal_parameter.push_back(goal.counter);
        row->goal_value.push_back(goal.target);
    }
    return row;
}

// The template id names the row that the record belongs to. It is separate from the record's own
// id so that a test can point it at a row that does not exist.
inline std::shared_ptr<Model::QuestDynamicModel> Record(const std::string& id, const std::string& templateId,
                                                        bool completed = false) {
    auto record = std::make_shared<Model::QuestDynamicModel>();
    record->id = id;
    record->template_id = templateId;
    record->is_completed.SetValue(completed);
    return record;
}

// The rows, records and groups as a test lays them out.
struct QuestTestData : IQuestDataService {
    std::shared_ptr<Model::QuestStaticModel> GetQuestDefinition(const std::string& id) const override {
        return Find(rows, id);
    }
    std::shared_ptr<Model::QuestDynamicModel> GetQuestServerModel(const std::string& id) const override {
        return Find(records, id);
    }
    std::vector<std::string> GetQuestGroupList() const override { return order; }
    std::shared_ptr<Model::QuestGroupDynamicModel> GetQuestGroupServerModel(const std::string& id) const override {
        return Find(groups, id);
    }
    template <class T>
    static std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>>& map, const std::string& id) {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second;
    }

    // A group of those quests, each its own row's record of the same id.
    void Group(const std::string& id, const Strings& questIds) {
        auto group = std::make_shared<Model::QuestGroupDynamicModel>();
        group->id = id;
        group->quests = questIds;
        groups[id] = group;
        // Each call adds to the order, so laying out the same id twice replaces its record but
        // lists the id twice.
        order.push_back(id);
    }
    void Quest(std::shared_ptr<Model::QuestStaticModel> row, bool completed = false) {
        // The record is made while row still holds the object; the next line gives that object to
        // the map.
        records[row->id] = Record(row->id, row->id, completed);
        rows[row->id] = std::move(row);
    }

    std::map<std::string, std::shared_ptr<Model::QuestStaticModel>> rows;
    std::map<std::string, std::shared_ptr<Model::QuestDynamicModel>> records;
    std::map<std::string, std::shared_ptr<Model::QuestGroupDynamicModel>> groups;
    // The maps sort by id, so the order of the groups is kept apart. A test can also push an id
    // here that has no record.
    Strings order;
};

} // namespace Tamsel::Quests::Testing
