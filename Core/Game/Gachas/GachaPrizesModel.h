#pragma once

#include "Core/Game/Gachas/GachaType.h"
#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Gachas {

// One prize that a draw, a chest, a purchase or an inbox claim granted, as the server's reply gives it.
struct GachaPrizesModel {
    virtual ~GachaPrizesModel() = default;

    // A GachaType member's name.
    std::string type;
    std::string json;
    int value = 0;
    bool highlight = false;
    std::vector<std::string> items_created;
    std::vector<std::string> characters_created;
    int extraValue = 0;
    int extraGems = 0;

    // `type` read as a GachaType (NONE for a text that names no member); setting it stores the member's name.
    GachaType Type() const { return ParseGachaType(type); }
    void SetType(GachaType value) { type = GachaTypeName(value); }

    static void Describe(Json::Members<GachaPrizesModel>& m) {
        m("type", &GachaPrizesModel::type);
        m("json", &GachaPrizesModel::json);
        m("value", &GachaPrizesModel::value);
        m("highlight", &GachaPrizesModel::highlight);
        m("items_created", &GachaPrizesModel::items_created);
        m("characters_created", &GachaPrizesModel::characters_created);
        m("extraValue", &GachaPrizesModel::extraValue);
        m("extraGems", &GachaPrizesModel::extraGems);
    }
};

} // namespace Tamsel::Core::Gachas
