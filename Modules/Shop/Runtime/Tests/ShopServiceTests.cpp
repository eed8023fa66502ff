// The shop's store products over a pack row of the test's own and a store whose products the test sets.
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/InApp/Testing/FixedNativeInAppSystem.h"
#include "Core/Game/Server/Testing/FrameworkGameModels.h"
#include "Modules/Shop/Runtime/Primary/ShopService.h"
#include "Modules/Shop/Runtime/Secondary/IShopItemAvailabilityService.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tamsel::Brovan::Shop::ShopService;

// Offers a single pack, so that the two packs below differ in availability although both have a
// row.
struct OnlyStarter : Tamsel::Brovan::Shop::IShopItemAvailabilityService {
    bool IsAvailable(const std::string& staticId) const override { return staticId == "starter"; }
};

TEST(ShopService, APacksProductIsItsRowsStoreProductAndAnyMissingLinkGivesNullWithALine) {
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Tamsel::Core::Tests::CatalogueStaticModel gameData{services.Services()};
    // Both packs get a row, with the skus store.starter and store.master, but just the first is
    // put on sale below.
    for (const char* id : {"starter", "master"}) {
        auto row = std::make_shared<Tamsel::Core::Game::Base::Model::InAppStaticModel>();
        row->id = id;
        row->sku = std::string("store.") + id;
        gameData.SetInApp(id, row);
    }
    Tamsel::Core::InApp::Testing::FixedNativeInAppSystem store;
    store.Sell("store.starter", "$1.99");
    OnlyStarter availability;
    const ShopService shop(availability, gameData, &store);

    EXPECT_TRUE(shop.IsAvailableInApp("starter"));
    EXPECT_FALSE(shop.IsAvailableInApp("master")) << "the game's rules decide";
    const auto* product = shop.FindNativeInApp("starter");
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->storePrice, "$1.99");
    // The two ids break different links: master has a row but its sku is not sold, while ghost has
    // no row at all.
    for (const char* id : {"master", "ghost"}) {
        Platform::Engine::LogCapture log;
        EXPECT_EQ(shop.FindNativeInApp(id), nullptr) << id;
        // Matches the message up to the id, so it also holds for ghost, whose line goes on with a
        // note about the row.
        EXPECT_TRUE(log.Contains(std::string("Failed to find a native inapp with id ") + id)) << id;
    }
    // The starter pack was found above with the same row and rules, so the null store alone
    // accounts for this null.
    EXPECT_EQ(ShopService(availability, gameData, nullptr).FindNativeInApp("starter"), nullptr) << "no store";
}

} // namespace
