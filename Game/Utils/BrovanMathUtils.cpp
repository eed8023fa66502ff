#include "Game/Utils/BrovanMathUtils.h"

#include "Platform/Engine/Mathf.h"

namespace Tamsel::Brovan::Game::Utils {

int BrovanMathUtils::Mod(int a, int n) {
    // A zero n gives a non-finite quotient, which FloorToInt turns into a number instead of undefined behaviour.
    const long long quotient = Platform::Engine::Mathf::FloorToInt(static_cast<float>(a) / static_cast<float>(n));
    return static_cast<int>(static_cast<long long>(a) - static_cast<long long>(n) * quotient);
}

} // namespace Tamsel::Brovan::Game::Utils
