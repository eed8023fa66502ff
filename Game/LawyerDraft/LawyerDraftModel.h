/*
 * Holds the current draft as a list that owns its candidates, hired ones included.
 */
#pragma once

#include "Game/LawyerDraft/LawyerDraftCandidate.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers {

// The current draft.
struct LawyerDraftModel {
    std::vector<std::unique_ptr<LawyerDraftCandidate>> Candidates;
};

} // namespace Tamsel::Brovan::Game::Lawyers
