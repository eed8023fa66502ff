#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A statistic the server keeps for the player (the "statistics" map), by name: a whole number, a text and a
// single-precision number, each used as the statistic needs.
struct StatisticsDynamicModel {
    virtual ~StatisticsDynamicModel() = default;

    std::string id;
    std::int32_t int_value = 0;
    std::optional<std::string> string_value;
    float float_value = 0.0f;

    std::int32_t GetIntValue() const { return int_value; }
    float GetFloatValue() const { return float_value; }
    // The text; an empty one gives the whole number in decimal, an absent one stays absent.
    std::optional<std::string> GetStringValue() const {
        if (string_value && string_value->empty()) return std::to_string(int_value);
        return string_value;
    }

    static void Describe(Json::Members<StatisticsDynamicModel>& m) {
        m("id", &StatisticsDynamicModel::id);
        m("int_value", &StatisticsDynamicModel::int_value);
        m("string_value", &StatisticsDynamicModel::string_value);
        m("float_value", &StatisticsDynamicModel::float_value);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
