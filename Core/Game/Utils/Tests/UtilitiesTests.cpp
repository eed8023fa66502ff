/*
 * Checks the small game utilities one by one: colour lookup, random ids, language mapping, alerts,
 * colour arithmetic, object copies and the linked queue. Tests that depend on the culture open a
 * CultureScope first, and those that check messages create a LogCapture before the call, so that
 * the message is there to be found. Random numbers come from a fixed seed, which makes the runs
 * repeatable.
 */
#include "Core/Game/Utils/ColorLibrary.h"
#include "Core/Game/Utils/LanguageUtil.h"
#include "Core/Game/Utils/LinkedQueue.h"
#include "Core/Game/Utils/NativeAlert.h"
#include "Core/Game/Utils/RandomIdGenerator.h"
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Core/Game/Utils/Tools.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using namespace Tamsel::Core::Game::Utils;
using Platform::Engine::Color;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SystemLanguage;
using Platform::Localization::LanguageCode;

// With no entries the lookup falls back to the default colour, which is white until it is set. The
// duplicate "money" key shows that list order decides, so green is found and red is never reached.
TEST(ColorLibrary, TheFirstEntryWithTheExactKeyWinsElseTheDefault) {
    ColorLibrary fresh;
    EXPECT_EQ(fresh.GetAssociatedColor("anything"), Color::white());

    ColorLibrary library;
    library.defaultColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    library.colors = {{"money", Color{0, 1, 0, 1}}, {"money", Color{1, 0, 0, 1}}, {"Gems", Color{0, 0, 1, 1}}};
    // The parentheses around the colour are needed: the macro would otherwise split its arguments
    // at the commas inside the braces.
    EXPECT_EQ(library.GetAssociatedColor("money"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(library.GetAssociatedColor("gems"), library.defaultColor); // case counts
    EXPECT_EQ(library.GetAssociatedColor("Gems"), (Color{0, 0, 1, 1}));
}

// The pattern captures the time as group 1 and the random number as group 2. Only group 2 is
// compared between ids, since the clock may move on between two calls.
TEST(RandomIdGenerator, IdsAreTheTimeAndARandomNumber) {
    Platform::Engine::Random random(7);
    RandomIdGenerator ids(random);
    const std::regex shape(R"(ID(\d{10})-(\d{6,10}))");
    std::smatch first, second;
    // The ids are kept in named strings because a match result holds iterators into the text it
    // matched, so the strings must outlive the matches.
    const std::string a = ids.GenerateNewId(), b = ids.GenerateNewId();
    ASSERT_TRUE(std::regex_match(a, first, shape)) << a;
    ASSERT_TRUE(std::regex_match(b, second, shape)) << b;
    EXPECT_NE(first[2].str(), second[2].str());
    for (const auto& m : {first, second}) {
        const long long number = std::stoll(m[2].str());
        // The lower bound is the smallest six-digit number and the upper one has ten digits, which
        // agrees with the 6 to 10 digits the pattern allows.
        EXPECT_GE(number, 100000);
        EXPECT_LE(number, 2147483646);
    }
    // The same seed draws the same random parts.
    Platform::Engine::Random again(7);
    RandomIdGenerator sameIds(again);
    std::smatch replayed;
    const std::string c = sameIds.GenerateNewId();
    ASSERT_TRUE(std::regex_match(c, replayed, shape));
    EXPECT_EQ(replayed[2].str(), first[2].str());
}

// Catalan and Basque share the Spanish texts. Portuguese and Unknown have no code of their own in
// this table and come out as English.
TEST(LanguageUtil, LanguageCodesOfTheGame) {
    const struct {
        SystemLanguage language;
        LanguageCode code;
    } cases[] = {{SystemLanguage::Spanish, LanguageCode::ES}, {SystemLanguage::Catalan, LanguageCode::ES},
                 {SystemLanguage::Basque, LanguageCode::ES},  {SystemLanguage::French, LanguageCode::FR},
                 {SystemLanguage::German, LanguageCode::DE},  {SystemLanguage::Portuguese, LanguageCode::EN},
                 {SystemLanguage::English, LanguageCode::EN}, {SystemLanguage::Unknown, LanguageCode::EN}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageUtil::GetLanguageCode(c.language), c.code) << Platform::Engine::ToString(c.language);
}

// Each block has its own scope and log, so a message from the Catalan case cannot satisfy the
// checks of the Norwegian one. In the second case the log names the detected language even though
// the result is English.
TEST(LanguageUtil, TheDeviceLanguageIsLoggedAndAnUnknownOneIsEnglish) {
    {
        Testing::CultureScope scope("ca-ES", "en-US", LanguageCode::EN);
        LogCapture log;
        EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), SystemLanguage::Catalan);
        EXPECT_TRUE(log.Contains("Android locale detected: Catalan"));
    }
    {
        Testing::CultureScope scope("nb-NO", "en-US", LanguageCode::EN);
        LogCapture log;
        EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), SystemLanguage::English);
        EXPECT_TRUE(log.Contains("Android locale detected: Norwegian Bokmål"));
        EXPECT_TRUE(log.Contains("cannot be mapped"));
    }
}

// Three calls give two warnings in total, and the counter that the callback raises stays at 0. A
// caller therefore must not wait for an answer to go on.
TEST(NativeAlert, AlertsOnlyWriteAWarningAndNeverAnswer) {
    Testing::CultureScope english;
    LogCapture log;
    int answers = 0;
    const NativeAlert::ButtonCallback callback = [&](const std::string&) { ++answers; };
    NativeAlert::ShowDisconnectionAlert(callback);
    NativeAlert::ShowQuitAlert(callback);
    NativeAlert::ClearAlertCallback(callback);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains("ShowAlert", LogType::Warning));
    EXPECT_EQ(answers, 0);
}

TEST(Tools, HexColoursRoundTrip) {
    const auto orange = Tools::HexToRGB("FF8000");
    ASSERT_TRUE(orange);
    EXPECT_FLOAT_EQ(orange->r, 1.0f);
    // The pair 80 is 128, and 128 / 255 is about 0.50196; turning the colour back into text must
    // give 80 again.
    EXPECT_NEAR(orange->g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(orange->b, 0.0f);
    EXPECT_FLOAT_EQ(orange->a, 1.0f);
    EXPECT_EQ(Tools::ColorToHex(Platform::Engine::Color32::FromColor(*orange)), "FF8000");
    EXPECT_EQ(Tools::ColorToHex({10, 171, 255, 0}), "0AABFF");
    // Lower-case digits are accepted and the text after the sixth is ignored. The three texts
    // below fail for different reasons: too short, a leading sign where a digit belongs, and a bad
    // last pair.
    EXPECT_TRUE(Tools::HexToRGB("0aabffEXTRA"));
    EXPECT_FALSE(Tools::HexToRGB("FF80"));
    EXPECT_FALSE(Tools::HexToRGB("#FF8000"));
    EXPECT_FALSE(Tools::HexToRGB("FF80ZZ"));
}

TEST(Tools, ColourDistances) {
    const Color white = Color::white(), black = Color::black();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Each of the three channels differs by the full 255, and 3 * 255 is 765.
    EXPECT_EQ(Tools::Distance(white, black), 765);
    EXPECT_EQ(Tools::Distance(Color{0.5f, 0, 0, 0}, Color{0, 0, 0, 1}), 127); // truncated; alpha left out

    const glm::vec3 xyz = Tools::RGBToXYZ(white);
    // For white every linear channel is 100, so each result is 100 times the sum of its row of
    // weights, such as 0.4124 + 0.3576 + 0.1805 = 0.9505 for x.
    EXPECT_NEAR(xyz.x, 95.05f, 1e-3);
    EXPECT_NEAR(xyz.y, 100.0f, 1e-3);
    EXPECT_NEAR(xyz.z, 108.9f, 1e-3);
    const Tools::CIE_LAB lab = Tools::XYZToCIE_LAB(Tools::RGBToXYZ(red));
    EXPECT_NEAR(lab.L, 53.23f, 0.01);
    EXPECT_NEAR(lab.A, 80.11f, 0.01);
    EXPECT_NEAR(lab.B, 67.22f, 0.01);

    EXPECT_FLOAT_EQ(Tools::ColorDistance(red, red), 0.0f);
    // Black and white differ in lightness alone, which runs from 0 to 100; the tolerance absorbs
    // the tiny chroma left by rounded constants.
    EXPECT_NEAR(Tools::ColorDistance(white, black), 100.0f, 1e-3);
    EXPECT_NEAR(Tools::ColorDistance(red, green), 73.434f, 1e-2);
    EXPECT_FALSE(Tools::IsEditorInputPrefixPressed());
}

// The parent stands at x = 10, so the two modes give different results. Keeping the world
// placement leaves the copy at x = 1, while the local mode reads the same 1 as an offset and ends
// at 11.
TEST(Tools, InstantiatePlacesTheCopyThenParentsIt) {
    Platform::Engine::World world;
    auto& original = world.CreateObject("Template");
    world.CreateObject("Child", &original);
    auto& parent = world.CreateObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    const glm::quat noRotation(1, 0, 0, 0);

    auto& kept = Tools::Instantiate(original, &parent, {1, 2, 3}, noRotation, true);
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_EQ(kept.transform().position(), glm::vec3(1, 2, 3));
    // Finding the child proves that the whole subtree is copied, not just the top object.
    EXPECT_NE(kept.FindChild("Child"), nullptr);

    auto& local = Tools::Instantiate(original, &parent, {1, 2, 3}, noRotation, false);
    EXPECT_EQ(local.transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(local.transform().position(), glm::vec3(11, 2, 3));
}

TEST(LinkedQueue, FirstInFirstOutAndRemovalFromTheMiddle) {
    LinkedQueue<int> queue;
    // The value 2 is queued twice, so the order left after the removal tells which one went: 1, 3,
    // 2 means the front one, whereas 1, 2, 3 would mean the last.
    for (int v : {1, 2, 3, 2}) queue.Enqueue(v);
    EXPECT_EQ(queue.Count(), 4);
    EXPECT_TRUE(queue.Remove(2)); // the one nearer the front
    EXPECT_FALSE(queue.Remove(9));
    EXPECT_EQ(queue.Peek(), 1);
    std::vector<int> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(queue.Dequeue(), 0); // empty: the default value
    queue.Enqueue(5);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
}

} // namespace
