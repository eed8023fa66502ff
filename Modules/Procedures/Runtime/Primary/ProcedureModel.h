#pragma once

#include "Modules/Procedures/Runtime/Primary/ProcedurePersistentModel.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureStaticModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Brovan::Procedures {

// A procedure an office works: its row (null when the id named none) and the documents it requires.
class ProcedureModel {
public:
    ProcedureModel(std::shared_ptr<const ProcedureStaticModel> row, std::map<std::string, std::int32_t> requisites)
        : staticModel(std::move(row)), requisites(std::move(requisites)) {}

    const ProcedureStaticModel* StaticModel() const { return staticModel.get(); }
    // Document id to the amount required; a document not listed is not required.
    const std::map<std::string, std::int32_t>& GetRequisites() const { return requisites; }

    ProcedurePersistentModel GeneratePersistentData() const {
        return {staticModel ? staticModel->id : std::string(), requisites};
    }

private:
    std::shared_ptr<const ProcedureStaticModel> staticModel;
    std::map<std::string, std::int32_t> requisites;
};

} // namespace Tamsel::Brovan::Procedures
