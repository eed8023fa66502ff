#pragma once

#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

class AttributeModel;

// Puts an attribute's effect on the bonuses while its lawyer sits in an office, and takes it off again.
class IAttributeApplicatorService {
public:
    virtual ~IAttributeApplicatorService() = default;
    // localId: the office's zone id.
    virtual void ApplyAttribute(const AttributeModel& attributeModel, const std::string& localId) = 0;
    virtual void DeapplyAttribute(const AttributeModel& attributeModel, const std::string& localId) = 0;
};

} // namespace Tamsel::Brovan::LawyerAttributes
