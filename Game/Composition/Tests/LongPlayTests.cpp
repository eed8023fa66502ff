// Ten game hours of the composed game over the shipped data: once the firm is running, it holds as much in the
// world at the tenth hour as at the second. Clients come and go, so the counts rise and fall a little with the
// people in the building; what they must not do is grow with the hours played (a pool made per client, a view
// never given back).

#include "Game/People/BrovanPeopleView.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;

std::size_t CountBelow(const Platform::Engine::SceneObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) count += CountBelow(*child);
    return count;
}

struct Census {
    std::size_t objects = 0;
    std::size_t peopleViews = 0;
    std::size_t people = 0;
    // The highest person id so far: how many people the game has made.
    std::int32_t made = 0;
};

// Every scene object of every scene (the pools' idle objects among them), the people's views, the people.
Census Count(PlayTest& play) {
    Census census;
    for (Platform::Engine::Scene* scene : play.world().scenes())
        for (Platform::Engine::SceneObject* root : scene->GetRootGameObjects()) census.objects += CountBelow(*root);
    census.peopleViews = play.world().FindObjectsOfType<Tamsel::Brovan::Game::People::BrovanPeopleView>(true).size();
    if (auto* people = play.game() ? play.game()->TryResolve<Tamsel::People::IPeopleSystem>() : nullptr)
        for (const Tamsel::People::PeopleController* person :
             people->Find([](const Tamsel::People::PeopleController&) { return true; })) {
            ++census.people;
            census.made = std::max(census.made, person->Id());
        }
    return census;
}

TEST(LongPlayTest, TenGameHoursLeaveAsManySceneObjectsAndPooledViewsAsTheSecond) {
    Platform::Engine::Log::SetEnabled(false);
    PlayTest play({.trace = false});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    std::vector<Census> hours;
    for (int hour = 1; hour <= 10; ++hour) {
        play.Run(PlayTest::Frames(3600.0));
        hours.push_back(Count(play));
    }
    Platform::Engine::Log::SetEnabled(true);

    std::string report;
    for (std::size_t hour = 0; hour < hours.size(); ++hour)
        report += "hour " + std::to_string(hour + 1) + ": " + std::to_string(hours[hour].objects) + " objects, " +
                  std::to_string(hours[hour].peopleViews) + " people views, " + std::to_string(hours[hour].people) +
                  " people, " + std::to_string(hours[hour].made) + " made\n";
    ASSERT_GT(hours.back().made, hours[1].made + 100) << "the firm is running: clients keep coming\n" << report;
    // From the second hour on, at most the people of a busier moment more than the most seen before.
    std::size_t mostObjects = hours[1].objects;
    std::size_t mostViews = hours[1].peopleViews;
    for (std::size_t hour = 2; hour < hours.size(); ++hour) {
        EXPECT_LE(hours[hour].objects, mostObjects + mostObjects / 20) << report;
        EXPECT_LE(hours[hour].peopleViews, mostViews + mostViews / 10 + 2) << report;
        mostObjects = std::max(mostObjects, hours[hour].objects);
        mostViews = std::max(mostViews, hours[hour].peopleViews);
    }
    EXPECT_LE(hours.back().objects, hours[1].objects + hours[1].objects / 10) << report;
    std::cout << report;
}

} // namespace
