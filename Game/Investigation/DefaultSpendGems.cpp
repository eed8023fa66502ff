/*
 * Refuses each spend with a warning and never calls the success callback, so a caller must not
 * count on hearing back.
 */
#include "Game/Investigation/DefaultSpendGems.h"

#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Investigation {

void DefaultSpendGems::SpendGems(int gems, std::function<void()>) {
    Platform::Engine::Log::Warning("#Purchases# Spending " + std::to_string(gems) +
                                   " gems needs the purchases service; nothing was spent.");
}

} // namespace Tamsel::Brovan::Game::Investigation
