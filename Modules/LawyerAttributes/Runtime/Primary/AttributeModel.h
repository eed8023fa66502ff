#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"

#include <memory>

namespace Tamsel::Brovan::LawyerAttributes {

// One attribute of a lawyer: its row and its value, both fixed when the lawyer is made.
class AttributeModel {
public:
    AttributeModel(std::shared_ptr<const AttributeStaticModel> staticModel, float value)
        : staticModel(std::move(staticModel)), value(value) {}

    const std::shared_ptr<const AttributeStaticModel>& StaticModel() const { return staticModel; }
    float Value() const { return value; }

    // The row's base value plus its multiplier times the rank's, clamped to [0, max].
    static float GetAttributeValue(const AttributeStaticModel& row, float rankAttributeMultiplier);

private:
    std::shared_ptr<const AttributeStaticModel> staticModel;
    float value;
};

} // namespace Tamsel::Brovan::LawyerAttributes
