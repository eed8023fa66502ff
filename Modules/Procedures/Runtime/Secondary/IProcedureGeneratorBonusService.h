#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Procedures {

// What lowers or waives the documents a procedure requires.
class IProcedureGeneratorBonusService {
public:
    virtual ~IProcedureGeneratorBonusService() = default;
    // Whether this procedure requires no documents at all.
    virtual bool CheckNoRequisitesProcedure(const std::string& zoneId, const std::string& procedureType) = 0;
    // How many fewer of that document the procedure requires.
    virtual std::int32_t GetLessDocumentAmount(const std::string& documentId, const std::string& zoneId,
                                               const std::string& procedureType) = 0;
};

} // namespace Tamsel::Brovan::Procedures
