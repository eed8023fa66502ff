#pragma once

namespace Tamsel::Brovan::Game::Utils {

class BrovanMathUtils {
public:
    // The floored modulo a - n * floor(a / n), the division in floats: between 0 and n - 1 for a positive n
    // (-1 with n = 3 gives 2). Exact while |a| < 2^24; Mod(a, 0) gives a.
    static int Mod(int a, int n);
};

} // namespace Tamsel::Brovan::Game::Utils
