// A buy button copied with its row (as a pool copies its template) stays a buy button and prices its own label.

#include "Game/UI/Buttons/BuyButton.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

namespace Tamsel::Brovan::Game::UI {
namespace {

TEST(BuyButtonTest, ACopyIsABuyButtonThatPricesItsOwnLabel) {
    Platform::Engine::World world;
    Platform::Engine::SceneObject& row = world.CreateObject("row");
    Platform::Engine::SceneObject& buttonObject = world.CreateObject("button", &row);
    Platform::Engine::SceneObject& price = world.CreateObject("price", &buttonObject);
    auto& original = buttonObject.AddComponent<DeactivableBuyButton>();
    original.priceLabel = &price.AddComponent<Platform::UI::Text>();
    original.SetPrice(5.0);

    Platform::Engine::SceneObject& copy = world.Instantiate(row);
    Platform::Engine::SceneObject* copiedButton = copy.FindChild("button");
    ASSERT_NE(copiedButton, nullptr);
    auto* button = copiedButton->GetComponent<DeactivableBuyButton>();
    ASSERT_NE(button, nullptr) << "the copy keeps its kind";
    button->SetPrice(250.0);
    EXPECT_EQ(copiedButton->FindChild("price")->GetComponent<Platform::UI::Text>()->text, "250");
    EXPECT_EQ(original.priceLabel->text, "5.00") << "the template's label is its own";
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
