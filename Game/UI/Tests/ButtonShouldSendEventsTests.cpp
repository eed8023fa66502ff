/*
 * Checks when a button is told to send its events on: ShouldSendEvents compares the input module's
 * clickableObject with the name of the button's object, here "Hire", and answers false only on a
 * match.
 */
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/InputConstants.h"
#include "Game/UI/Buttons/BrovanButtonShouldSendEventsService.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Game::UI::BrovanButtonShouldSendEventsService;
using Tamsel::Core::UI::ButtonBase;
using Tamsel::Core::UI::FilteredInputModule;

TEST(ButtonShouldSendEventsTest, AButtonKeepsItsDragsOnlyWhenTheFilterNamesIt) {
    Platform::Engine::World world;
    auto& module = world.CreateObject("EventSystem").AddComponent<FilteredInputModule>();
    const ButtonBase& button = world.CreateObject("Hire").AddComponent<ButtonBase>();
    const BrovanButtonShouldSendEventsService service(&module);
    struct Case {
        const char* filter;
        bool sends;
    };
    // No filter, another button's name and the lock on everything all leave the answer true; only
    // the button's own name turns it false.
    for (const Case& c : {Case{"", true}, Case{"Buy", true},
                          Case{Tamsel::Core::UI::InputConstants::LOCK_ALL_FILTER, true}, Case{"Hire", false}}) {
        module.clickableObject = c.filter;
        EXPECT_EQ(service.ShouldSendEvents(button), c.sends) << '"' << c.filter << '"';
    }
    // A service made without an input module has no filter to ask and answers true.
    EXPECT_TRUE(BrovanButtonShouldSendEventsService(nullptr).ShouldSendEvents(button));
}

} // namespace
