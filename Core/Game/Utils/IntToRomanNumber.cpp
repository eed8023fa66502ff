/*
 * Builds Roman numerals greedily, taking the largest table value that still fits until nothing is
 * left.
 */
#include "Core/Game/Utils/IntToRomanNumber.h"

#include <array>
#include <utility>

namespace Tamsel::Core::Game::Utils {

std::string IntToRomanNumber::ToRoman(int number) {
    static constexpr std::array<std::pair<int, const char*>, 13> numerals{{
        {1000, "M"},
        {900, "CM"},
        {500, "D"},
        {400, "CD"},
        {100, "C"},
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    if (number < 1 || number > 3999) return {};
    std::string text;
    // Relies on the table's descending order: 1994 takes M (994 left), CM (94 left), XC (4 left)
    // and IV, giving "MCMXCIV".
    for (const auto& [value, numeral] : numerals)
        for (; number >= value; number -= value) text += numeral;
    return text;
}

} // namespace Tamsel::Core::Game::Utils
