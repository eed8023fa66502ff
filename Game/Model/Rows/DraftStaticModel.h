#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/DraftStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "drafts".
using DraftStaticModel = Brovan::LawyerDraft::DraftStaticModel;

} // namespace Tamsel::Brovan::Game
