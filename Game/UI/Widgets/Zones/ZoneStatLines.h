#pragma once

#include "Game/Zones/Stats/StatModel.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Text.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// A zone's figures on the lines a widget holds: one figure a line, in order; the lines left over hide, and the
// figures past the last line are not shown.
void ShowStatLines(std::vector<Platform::Engine::Ref<Platform::UI::Text>>& lines,
                   const std::vector<Zones::StatModel>& stats);

} // namespace Tamsel::Brovan::Game::UI
