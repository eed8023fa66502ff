#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::Zones {

// An office as the delivery workers reach it: what its procedure still misses, where its bubble shows each
// document and its storage, which takes what a worker hands over.
class IDeliveryOffice {
public:
    virtual ~IDeliveryOffice() = default;
    virtual const std::string& ProcedureType() const = 0;
    // Document id to the amount still missing (1 or more); empty without a procedure.
    virtual std::map<std::string, std::int32_t> GetNeededDocuments() const = 0;
    virtual glm::vec3 GetDocumentBubblePosition(const std::string& documentId) const = 0;
    // False when the office's storage takes none of it.
    virtual bool ReceiveDocuments(const std::string& documentId, std::int32_t amount) = 0;
    virtual bool HasClient() const = 0;
    virtual bool IsWorkingOnProcedure() const = 0;
};

} // namespace Tamsel::Brovan::Zones
