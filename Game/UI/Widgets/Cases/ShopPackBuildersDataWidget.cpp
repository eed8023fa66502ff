/*
 * Fills a label with one of two localized texts, chosen by team count: 0 or 1 takes the text
 * without a number, 3 puts "3" into the other.
 */
#include "Game/UI/Widgets/Cases/ShopPackBuildersDataWidget.h"

#include "Platform/Common/Placeholders.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

void ShopPackBuildersDataWidget::SetData(int teams) {
    Platform::UI::Text* label = teamsLabel.Get();
    if (!label) return;
    using Platform::Localization::Localization;
    label->text = teams < 2
                      ? Localization::GetText(TEAM_KEY, SHEET)
                      : Platform::FillPlaceholders(Localization::GetText(TEAMS_KEY, SHEET), {std::to_string(teams)});
}

} // namespace Tamsel::Brovan::Game::UI
