/*
 * Checks the tag lookup against a world holding a few tagged objects. A component that counts its
 * injections shows whether the container was used, and a scoped listener gathers the error lines
 * that failed lookups write. The finder gets the fixture's own world and container, so what a test
 * creates is what the lookup sees.
 */
#include "packages/scenefinder/Runtime/Primary/SceneFinderService.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::Log;
using Platform::Engine::LogMessage;

struct Marker : Platform::Engine::Component {
    int injected = 0;
    void Inject(Platform::DI::DiContainer&) { ++injected; }
};

// The callback captures this, so the destructor has to remove it before the lines vector goes
// away; the object's scope bounds what is recorded.
struct Errors {
    Errors() {
        id = Log::AddListener([this](const LogMessage& line) {
            if (line.type == Platform::Engine::LogType::Error) lines.push_back(line.message);
        });
    }
    ~Errors() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

class SceneFinderTest : public ::testing::Test {
protected:
    // World and container are declared before the finder because it binds references to them on
    // construction.
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    Tamsel::SceneFinder::SceneFinderService finder{world, container};
};

TEST_F(SceneFinderTest, FindsTheTaggedComponentAndInjectsItOnlyWhenAsked) {
    Platform::Engine::SceneObject& city = world.CreateObject("City");
    city.SetTag("CityView");
    Marker& marker = city.AddComponent<Marker>();

    EXPECT_EQ(finder.FindImplementationWithTag<Marker>("CityView", false), &marker);
    EXPECT_EQ(marker.injected, 0);
    EXPECT_EQ(finder.FindImplementationWithTag<Marker>("CityView", true), &marker);
    EXPECT_EQ(marker.injected, 1);
}

TEST_F(SceneFinderTest, AMissingTagOrComponentGivesNoneAndSaysWhich) {
    world.CreateObject("Plain").SetTag("Plain");
    world.CreateObject("Hidden").SetTag("Hidden");
    Platform::Engine::SceneObject& hidden = *world.Find("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    Errors errors;

    EXPECT_EQ(finder.FindImplementationWithTag<Marker>("Nowhere", true), nullptr);
    EXPECT_EQ(finder.FindImplementationWithTag<Marker>("Plain", true), nullptr);
    // An inactive object is not among those found.
    EXPECT_EQ(finder.FindImplementationWithTag<Marker>("Hidden", true), nullptr);
    // Three failed lookups leave one line each. ASSERT stops the test here on a wrong count,
    // before the indexing below could run past the end.
    ASSERT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(errors.lines[0].find("'Nowhere'"), std::string::npos);
    EXPECT_NE(errors.lines[1].find("'Plain' has no component"), std::string::npos);
    EXPECT_NE(errors.lines[1].find("Marker"), std::string::npos);
}

} // namespace
