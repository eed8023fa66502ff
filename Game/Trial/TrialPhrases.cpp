/*
 * Picks a phrase by random index and returns a reference into the given list, which therefore must
 * not be empty and must outlive the result.
 */
#include "Game/Trial/TrialPhrases.h"

#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Game::Trial {

const std::string& TrialPhrases::SelectRandomPhrase(const std::vector<std::string>& list) const {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

} // namespace Tamsel::Brovan::Game::Trial
