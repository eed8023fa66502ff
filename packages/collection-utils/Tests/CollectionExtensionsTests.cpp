/*
 * Checks the random picks, the lazy shuffle and the dictionary searches against exact expected
 * results. Picks draw from the engine's shared generator, so those tests seed it first and then
 * compare whole sequences. Shuffles take their generator as an argument, which allows a scripted
 * one that makes each swap predictable by hand.
 */
#include "packages/collection-utils/Runtime/Primary/DictionaryExtensions.h"
#include "packages/collection-utils/Runtime/Primary/IEnumerableExtensions.h"
#include "packages/collection-utils/Runtime/Primary/ListExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Platform::Engine::Random;
using Tamsel::CollectionUtils::DictionaryExtensions;
using Tamsel::CollectionUtils::Extensions;
using Tamsel::CollectionUtils::IEnumerableExtensions;

// A generator whose every draw is the same position in the range, counting its draws.
struct FixedGenerator {
    bool last; // bound - 1 when set, else 0
    int draws = 0;
    int Next(int bound) {
        ++draws;
        // Both answers stay inside [0, bound), the range the shuffle asks for: with bound 3 they
        // are 0 or 2.
        return last ? bound - 1 : 0;
    }
};

template <class Sequence>
std::vector<std::string> Collect(const Sequence& sequence) {
    // Calls `begin()` once, so each `Collect` of a shuffled sequence is one full shuffle with its
    // own draws.
    return {sequence.begin(), sequence.end()};
}

// The shared generator's next draw equals that of a fresh generator with the same seed: nothing was drawn.
void ExpectNothingDrawnSince(std::uint64_t seed) {
    Random fresh(seed);
    // The comparison itself takes a number from the shared generator, so a test that needs a known
    // state afterwards must seed it again.
    EXPECT_EQ(Random::Shared().NextUInt(), fresh.NextUInt());
}

TEST(GetRandom, PicksUniformlyFromTheSharedGeneratorAndNothingFromAnEmptyList) {
    Random::Shared().SetSeed(42);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string*>{}), nullptr);
    EXPECT_EQ(Extensions::GetRandom(std::vector<float>{}), 0.0f);
    ExpectNothingDrawnSince(42);

    // With one element the only possible index is 0, so the generator's state does not matter
    // here.
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{7}), 7);

    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    Random::Shared().SetSeed(42);
    std::string picks;
    for (int i = 0; i < 8; ++i) picks += Extensions::GetRandom(names);
    // The letters stand for the indices 3, 2, 0, 4, 0, 4, 4, 2, one draw per pick.
    EXPECT_EQ(picks, "dcaeaeec");
}

TEST(Shuffle, IsTheBackwardFisherYatesOverASnapshot) {
    const std::vector<std::string> source{"a", "b", "c"};
    FixedGenerator zeros{false}, lasts{true};
    // With every draw 0, i = 2 swaps a and c to give c, b, a, then i = 1 swaps c and b to give b,
    // c, a: two draws for three elements.
    EXPECT_EQ(Collect(IEnumerableExtensions::Shuffle(source, zeros)), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(zeros.draws, 2);
    // Drawing the last position swaps each element with itself, so the order is unchanged.
    EXPECT_EQ(Collect(IEnumerableExtensions::Shuffle(source, lasts)), source);

    FixedGenerator counting{false};
    const std::vector<std::string> empty, single{"x"};
    EXPECT_TRUE(Collect(IEnumerableExtensions::Shuffle(empty, counting)).empty());
    EXPECT_EQ(Collect(IEnumerableExtensions::Shuffle(single, counting)), single);
    // Neither the empty nor the single-element source enters the swap loop.
    EXPECT_EQ(counting.draws, 0);
}

TEST(Shuffle, NothingIsReadOrDrawnUntilIterated) {
    std::vector<std::string> source{"a", "b"};
    FixedGenerator zeros{false};
    const auto shuffled = IEnumerableExtensions::Shuffle(source, zeros);
    EXPECT_EQ(zeros.draws, 0);
    source.push_back("c"); // part of the first iteration's snapshot
    EXPECT_EQ(Collect(shuffled), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(zeros.draws, 2);
    Collect(shuffled); // a second iteration draws again
    EXPECT_EQ(zeros.draws, 4);
}

TEST(Shuffle, TheSameSeedGivesTheSameOrderOnEveryMachine) {
    const std::vector<std::string> source{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    Random first(2024), second(2024);
    const auto a = IEnumerableExtensions::Shuffle(source, first);
    const auto b = IEnumerableExtensions::Shuffle(source, second);
    const auto firstOrder = Collect(a);
    // `a` and `b` point to separate generators, so collecting `b` does not advance the one `a`
    // will go on using.
    EXPECT_EQ(firstOrder, Collect(b));
    std::string joined;
    for (const auto& s : firstOrder) joined += s;
    // Worked out apart from this code, from the generator's published definition.
    EXPECT_EQ(joined, "0578162394");
    std::string again;
    // Continues from where the first `Collect(a)` left `first`, so another iteration of `a` in
    // between would change the expected order.
    for (const auto& s : Collect(a)) again += s;
    EXPECT_EQ(again, "2895704631"); // a second iteration draws further numbers
}

TEST(DictionaryExtensions, SearchesByValueInEnumerationOrder) {
    const std::map<int, std::string> ids{{0, "zero"}, {1, "one"}, {2, "two"}, {3, "three"}};
    auto startsWithT = [](const std::string& v) { return v[0] == 't'; };
    auto never = [](const std::string&) { return false; };
    // The map enumerates keys in rising order, so 2 is met before 3, which matches as well.
    EXPECT_EQ(DictionaryExtensions::FindKey(ids, startsWithT), 2);
    EXPECT_EQ(DictionaryExtensions::FindValue(ids, startsWithT), "two");
    EXPECT_EQ(DictionaryExtensions::FindAllKeys(ids, startsWithT), (std::vector<int>{2, 3}));
    EXPECT_EQ(DictionaryExtensions::FindAllValues(ids, startsWithT), (std::vector<std::string>{"two", "three"}));
    // Key 0 exists in this map, so the answer 0 alone does not tell a miss from a match on "zero".
    EXPECT_EQ(DictionaryExtensions::FindKey(ids, never), 0);
    EXPECT_EQ(DictionaryExtensions::FindValue(ids, never), "");
    EXPECT_TRUE(DictionaryExtensions::FindAllKeys(ids, never).empty());
    EXPECT_TRUE(DictionaryExtensions::FindAllValues(ids, never).empty());
    // A match under the default key reads as none.
    EXPECT_EQ(DictionaryExtensions::FindValue(ids, [](const std::string& v) { return v == "zero"; }), "");
}

TEST(DictionaryExtensions, RandomPairsComeFromTheSharedGenerator) {
    Random::Shared().SetSeed(9);
    const std::map<std::string, int> empty;
    EXPECT_EQ(DictionaryExtensions::GetRandomKey(empty), "");
    EXPECT_EQ(DictionaryExtensions::GetRandomValue(empty), 0);
    ExpectNothingDrawnSince(9);

    EXPECT_EQ(DictionaryExtensions::GetRandomKey(std::map<std::string, int>{{"only", 1}}), "only");
    const std::map<std::string, int> scores{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    // Seeded again because the checks above have drawn from the shared generator.
    Random::Shared().SetSeed(9);
    std::string keys;
    for (int i = 0; i < 6; ++i) keys += DictionaryExtensions::GetRandomKey(scores);
    EXPECT_EQ(keys, "abaccd");
    // The same seed replays the same positions, as a random value is found through one random key.
    // The values follow the letters, so "abaccd" must give 1, 2, 1, 3, 3, 4.
    Random::Shared().SetSeed(9);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DictionaryExtensions::GetRandomValue(scores), keys[static_cast<std::size_t>(i)] - 'a' + 1);
}

} // namespace
