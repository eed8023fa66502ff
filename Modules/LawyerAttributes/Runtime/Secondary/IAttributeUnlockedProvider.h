#pragma once

namespace Tamsel::Brovan::LawyerAttributes {

struct AttributeStaticModel;

// Whether a row can be drawn now; asked at every draw, so a row unlocks as soon as what it waits for is there.
class IAttributeUnlockedProvider {
public:
    virtual ~IAttributeUnlockedProvider() = default;
    virtual bool IsUnlocked(const AttributeStaticModel& attributeStaticModel) const = 0;
};

} // namespace Tamsel::Brovan::LawyerAttributes
