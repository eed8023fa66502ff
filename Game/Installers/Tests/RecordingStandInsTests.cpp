// The stand-ins that record what they are told stay bound in the running game until their systems land: each keeps
// only its latest entries however long the game runs.

#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Skills/Ports/SkillsMenusStandIn.h"
#include "Game/Trial/Ports/LocalTrialCamera.h"
#include "Game/UI/DefaultGenericPopupController.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace {

using namespace Tamsel::Brovan::Game;

// Drives five recorders through one table of calls, far past their limit, to show that their
// memory use does not grow with play time.
TEST(RecordingStandInsTest, EachKeepsABoundedRecordOfTheLatestCalls) {
    Zones::DefaultZoneMenus zoneMenus;
    Skills::SkillsMenusStandIn skillsMenus;
    Gacha::RecordingGachaMenus gachaMenus;
    Platform::Engine::World world;
    Trial::LocalTrialCamera camera(world);
    UI::DefaultGenericPopupController popups;
    // Pairs an action that adds to a record with a reading of its present size. The lambdas
    // capture the recorders by reference, so those must be declared earlier.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::function<std::size_t()> kept;
    };
    const Case cases[] = {
        {"zone menus", [&] { zoneMenus.TryRefresh(Zones::IZoneMenus::eRoomMenu::BUILD); },
         [&] { return zoneMenus.shown.size(); }},
        {"skills menus", [&] { skillsMenus.RefreshOfficeRoomMenu(); }, [&] { return skillsMenus.refreshes.size(); }},
        {"gacha menus", [&] { gachaMenus.RefreshAllCurrencies(); }, [&] { return gachaMenus.trace.size(); }},
        {"trial camera", [&] { camera.Unlock(); }, [&] { return camera.moves.size(); }},
        {"popups", [&] { popups.ShowMenu("T", "M", "OK", {}, false, false, ""); }, [&] { return popups.shown.size(); }},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 100000; ++i) c.call();
        // After 100000 calls at most 512 entries may remain.
        EXPECT_LE(c.kept(), 512u) << c.name;
        // Guards against passing trivially: a recorder that kept nothing would also satisfy the
        // upper bound.
        EXPECT_GT(c.kept(), 0u) << c.name;
    }
    EXPECT_EQ(zoneMenus.shown.back(), "refresh BUILD");
    // Total counts calls, dropped entries included, so it reads 100000 while size() stays within
    // the bound.
    EXPECT_EQ(zoneMenus.shown.Total(), 100000u);
}

} // namespace
