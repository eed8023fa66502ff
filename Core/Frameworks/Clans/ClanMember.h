#pragma once

#include "Core/Frameworks/Clans/IClanMember.h"
#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Frameworks::Clans {

// PLACEHOLDER of the clan framework's member record: a member of a clan as the server sends it.
class ClanMember final : public IClanMember {
public:
    std::string Id;
    std::string nick;
    int elo = 0;
    int level = 0;

    const std::string& GetNick() const override { return nick; }
    void SetNick(std::string value) override { nick = std::move(value); }
    int GetElo() const override { return elo; }
    void SetElo(int value) override { elo = value; }
    int GetLevel() const override { return level; }
    void SetLevel(int value) override { level = value; }

    static void Describe(Json::Members<ClanMember>& m) {
        m("id", &ClanMember::Id);
        m("nick", &ClanMember::nick);
        m("elo", &ClanMember::elo);
        m("level", &ClanMember::level);
    }
};

// Registered so that the JSON system can fill a member made by the converter by its actual type.
BROVAN_JSON_SUBTYPE(ClanMember, "ClanMember", IClanMember);

} // namespace Tamsel::Frameworks::Clans
