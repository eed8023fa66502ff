#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::LawyerToken {

// A lawyer drawn by a spin: the framework's prize, whose text names the draft rows of the lawyer's attributes,
// and the server's id of the lawyer, by which it is exchanged for tokens.
struct LawyerGachaPrizeModel : Core::Gachas::GachaPrizesModel {
    std::string exchangeId;

    const std::string& DraftPrefix() const { return json; }

    static void Describe(Json::Members<LawyerGachaPrizeModel>& m) {
        m.Base<Core::Gachas::GachaPrizesModel>();
        m("exchangeId", &LawyerGachaPrizeModel::exchangeId);
    }
};

} // namespace Tamsel::Brovan::LawyerToken
