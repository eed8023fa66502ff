#pragma once

#include <string>

namespace Tamsel::Core::Game::Utils {

// Roman numerals for levels.
class IntToRomanNumber {
public:
    // The numeral of 1 to 3999, with the subtractive pairs CM, CD, XC, XL, IX and IV; "" for any other number.
    static std::string ToRoman(int number);
};

} // namespace Tamsel::Core::Game::Utils
