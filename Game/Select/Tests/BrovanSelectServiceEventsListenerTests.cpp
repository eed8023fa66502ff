#include "Game/Select/BrovanSelectServiceEventsListener.h"
#include "Game/UI/DefaultGenericPopupController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tamsel::Zones::ZoneController;

// The id goes into both the static row and the model, so the two agree; the model takes over the
// shared row.
std::unique_ptr<Tamsel::Zones::ZoneModel> Model(const std::string& id) {
    auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
    row->id = id;
    return std::make_unique<Tamsel::Zones::ZoneModel>(id, std::move(row));
}

// Only the lookup by id does real work here, because that is the one call the listener makes; the
// other overrides do nothing or return empty results.
struct Zones : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    ZoneController* Find(const std::string& id) const override {
        auto it = zones.find(id);
        return it == zones.end() ? nullptr : it->second.get();
    }
    std::vector<ZoneController*> Find(const Filter&) const override { return {}; }
    ZoneController* FindFirst(const Filter&) const override { return nullptr; }
    std::map<std::string, std::unique_ptr<ZoneController>> zones;
};

// Keeps the ids of clicked zones in call order, so a case can detect a wrong zone or a doubled
// click as well as a missing one.
struct Clicks : Tamsel::Zones::IZonesEventsListenerProxy {
    void OnZoneClicked(ZoneController& zone) override { clicked.push_back(zone.Model().id); }
    void OnZoneBuildStarted(ZoneController&) override {}
    void OnZoneBuildFinished(ZoneController&) override {}
    std::vector<std::string> clicked;
};

class BrovanSelectListenerTest : public ::testing::Test {
protected:
    // The two zones differ only in their controller type: OFFICE_01 passes the listener's cast to
    // BrovanZoneController, PLAIN_01 is found but fails it.
    BrovanSelectListenerTest() {
        zones.zones["OFFICE_01"] = std::make_unique<Tamsel::Brovan::Zones::BrovanZoneController>(Model("OFFICE_01"));
        zones.zones["PLAIN_01"] = std::make_unique<ZoneController>(Model("PLAIN_01"));
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(zones);
        container.Bind<Tamsel::Brovan::Game::UI::IGenericPopupController>().FromInstance(popups);
        container.Bind<Tamsel::Zones::IZonesEventsListenerProxy>().FromInstance(clicks);
    }

    // The zone id is not checked against the map, which lets a test build a view that points at no
    // zone.
    Platform::Engine::SceneObject& Room(const std::string& zoneId) {
        Platform::Engine::SceneObject& room = world.CreateObject("Room " + zoneId);
        room.AddComponent<Tamsel::Brovan::Zones::BrovanZoneView>().id = zoneId;
        return room;
    }

    Platform::Engine::World world;
    Zones zones;
    Tamsel::Brovan::Game::UI::DefaultGenericPopupController popups;
    Clicks clicks;
    // Declared last, so it is destroyed before the objects bound into it.
    Platform::DI::DiContainer container;
};

TEST_F(BrovanSelectListenerTest, ARoomOfAGameZoneIsClickedAndAnythingElseSaysItComesLater) {
    Tamsel::Brovan::Game::Select::BrovanSelectServiceEventsListener listener(container);
    struct Case {
        const char* what;
        Platform::Engine::SceneObject* tapped;
        std::vector<std::string> clicked;
        std::size_t popups;
    };
    // The pointers are taken while further objects are still being created, so the world must keep
    // earlier objects at the same address.
    const Case cases[] = {
        {"a game zone's room", &Room("OFFICE_01"), {"OFFICE_01"}, 0},
        {"a zone view whose id has no zone", &Room("NOWHERE_01"), {}, 0},
        {"a zone that is not a game zone", &Room("PLAIN_01"), {}, 0},
        {"a building without rooms", &world.CreateObject("Warehouse"), {}, 1},
    };
    for (const Case& c : cases) {
        // Both records are emptied before each tap, so the expected values are per case and not
        // running totals.
        clicks.clicked.clear();
        popups.shown.clear();
        listener.OnSceneObjectSelected(*c.tapped);
        EXPECT_EQ(clicks.clicked, c.clicked) << c.what;
        EXPECT_EQ(popups.shown.size(), c.popups) << c.what;
    }
    // The popup's texts from the sheet "UI" (the shipped English ones), with the close button, no icon and no
    // callback.
    ASSERT_EQ(popups.shown.size(), 1u);
    // Only the last case's popup is still recorded, so the warehouse must stay last in the table;
    // the size assertion before this keeps front() off an empty list.
    const auto& shown = popups.shown.front();
    EXPECT_EQ(shown.title, "Coming soon");
    EXPECT_EQ(shown.message, "This building opens later.");
    EXPECT_EQ(shown.confirm, "Continue");
    EXPECT_TRUE(shown.showCloseButton);
    EXPECT_FALSE(shown.showIcon || shown.hasCallback);
}

} // namespace
