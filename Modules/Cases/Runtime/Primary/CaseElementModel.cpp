/*
 * Reads a clue's texts under keys made from its upper-cased id: "knife" gives KNIFE_DESC, and
 * KNIFE_PROSEC for the prosecutor's side.
 */
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"

#include "Modules/Cases/Runtime/Primary/CaseTexts.h"
#include "Platform/Common/TextCase.h"

namespace Tamsel::Brovan::Cases {

std::string CaseElementModel::Description() const { return CaseTexts::Get(Platform::ToUpperAscii(Id()) + "_DESC"); }

std::string CaseElementModel::ProsecutorDescription() const {
    return CaseTexts::Get(Platform::ToUpperAscii(Id()) + "_PROSEC");
}

} // namespace Tamsel::Brovan::Cases
