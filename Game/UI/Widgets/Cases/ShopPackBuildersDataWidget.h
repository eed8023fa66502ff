#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

// The builder-team line of a shop pack: "1 builder team" or "N builder teams".
class ShopPackBuildersDataWidget : public Platform::Engine::Component {
public:
    static constexpr const char* SHEET = "MANAGERS";
    static constexpr const char* TEAM_KEY = "PACK_BUILDER_TEAM_DESC";
    static constexpr const char* TEAMS_KEY = "PACK_BUILDER_TEAMS_DESC";

    Platform::Engine::Ref<Platform::UI::Text> teamsLabel;

    static void DescribeFields(Platform::Fields::Fields<ShopPackBuildersDataWidget>& f) {
        f("teamsLabel", &ShopPackBuildersDataWidget::teamsLabel).Required();
    }

    // Fewer than 2 teams take the singular text, more the plural one with the number.
    void SetData(int teams);
};

} // namespace Tamsel::Brovan::Game::UI
