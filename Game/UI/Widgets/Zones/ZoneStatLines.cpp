/*
 * Writes figures onto a fixed set of text lines: with 5 lines and 3 figures, the last 2 lines are
 * emptied and hidden.
 */
#include "Game/UI/Widgets/Zones/ZoneStatLines.h"

namespace Tamsel::Brovan::Game::UI {

void ShowStatLines(std::vector<Platform::Engine::Ref<Platform::UI::Text>>& lines,
                   const std::vector<Zones::StatModel>& stats) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Platform::UI::Text* line = lines[i].Get();
        // A missing line still uses up its index, so that figure is skipped.
        if (!line) continue;
        const bool shown = i < stats.size();
        line->text = shown ? stats[i].GetLabelText() : std::string();
        line->gameObject().SetActive(shown);
    }
}

} // namespace Tamsel::Brovan::Game::UI
