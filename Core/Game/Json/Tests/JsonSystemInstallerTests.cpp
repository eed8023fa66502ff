#include "Core/Frameworks/Clans/ClanMember.h"
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Json/IJsonSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Json;
using Tamsel::Frameworks::Clans::ClanMember;
using Tamsel::Frameworks::Clans::IClanMember;

struct Clan {
    std::map<std::string, std::shared_ptr<IClanMember>> members;
    static void Describe(Members<Clan>& m) { m("members", &Clan::members); }
};

// The container makes one JSON system whose values declared as clan members come from the clan converter.
TEST(DIJsonInstaller, BindsOneSystemThatMakesClanMembersThroughTheirConverter) {
    Platform::DI::DiContainer container;
    Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(container);
    DIJsonInstaller().InstallBindings(container);
    container.Build();
    IJsonSystem& json = container.Resolve<IJsonSystem>();
    EXPECT_EQ(&json, &container.Resolve<IJsonSystem>());

    // A type name in the text is not consulted: the converter decides.
    auto clan = json.DeserializeObject<Clan>(
        R"({"members":{"u1":{"id":"u1","nick":"Ana","elo":1500,"level":3},"u2":{"$type":"Nope","nick":"Bo"}}})");
    ASSERT_TRUE(clan) << clan.Error().ToString();
    auto* ana = dynamic_cast<ClanMember*>(clan->members.at("u1").get());
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->Id, "u1");
    EXPECT_EQ(ana->GetElo(), 1500);
    EXPECT_EQ(clan->members.at("u2")->GetNick(), "Bo");

    // Written by their own members, without type names.
    EXPECT_EQ(*json.SerializeObject(*clan), R"({"members":{"u1":{"id":"u1","nick":"Ana","elo":1500,"level":3},)"
                                            R"("u2":{"id":"","nick":"Bo","elo":0,"level":0}}})");
}

} // namespace
