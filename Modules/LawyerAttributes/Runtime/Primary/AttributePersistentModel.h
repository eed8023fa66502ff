/*
 * Reduces an attribute to its row's id and its value, so the row itself has to be looked up again
 * by that id after loading.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"

#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

// The saved form of an attribute, inside its lawyer's record.
struct AttributePersistentModel {
    std::string id;
    float value = 0.0f;

    AttributePersistentModel() = default;
    // An attribute without a row is saved with an empty id instead of dereferencing null.
    explicit AttributePersistentModel(const AttributeModel& attribute)
        : id(attribute.StaticModel() ? attribute.StaticModel()->id : std::string{}), value(attribute.Value()) {}

    static void Describe(Json::Members<AttributePersistentModel>& m) {
        m("id", &AttributePersistentModel::id);
        m("value", &AttributePersistentModel::value);
    }
};

} // namespace Tamsel::Brovan::LawyerAttributes
