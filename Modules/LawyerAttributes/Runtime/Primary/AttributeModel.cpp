#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"

namespace Tamsel::Brovan::LawyerAttributes {

float AttributeModel::GetAttributeValue(const AttributeStaticModel& row, float rankAttributeMultiplier) {
    // Kept in single precision throughout, so that a value just at max compares as the data means it to.
    const float product = row.multiplier * rankAttributeMultiplier;
    const float x = row.baseValue + product;
    const float max = static_cast<float>(row.max);
    if (x < 0.0f) return 0.0f;
    if (x > max) return max;
    return x;
}

} // namespace Tamsel::Brovan::LawyerAttributes
