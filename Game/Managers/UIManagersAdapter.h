#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Managers {
class IManagerService;
class IManagerStaticModelsService;
} // namespace Tamsel::Managers
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Game {
struct BrovanInAppStaticModel;
struct BrovanManagerStaticModel;
} // namespace Tamsel::Brovan::Game
namespace Tamsel::Brovan::Game::Marketing {
class IMarketingStaticModelProvider;
}

namespace Tamsel::Brovan::Game::Managers {

// The shop's facade of the managers: each manager's texts and icons, what a type of manager gives as a text, and
// the managers that come with an in-app pack. Texts are localised; "{0}" in a text is replaced literally.
class UIManagersAdapter {
public:
    using Rows = std::vector<std::shared_ptr<BrovanManagerStaticModel>>;

    static constexpr const char* LOCALIZATION_EXCEL_SHEET = "MANAGERS";
    static constexpr const char* UI_SHEET = "UI";
    // The season-points icon while no season brings its own procedure type.
    static constexpr const char* DEFAULT_SEASON_POINTS_ICON = "icon_case_murder";

    struct Collaborators {
        Tamsel::Managers::IManagerService& managers;
        const Tamsel::Managers::IManagerStaticModelsService& rows;
        // Each may be missing: no sprites; no season (its icon is the default); no procedure icons (the marketing
        // rows name them, as the marketing menu shows them).
        Core::Game::AssetsProviders::IAssetProvider* assets;
        const Season::ISeasonProceduresFeature* season;
        const Marketing::IMarketingStaticModelProvider* marketing;
    };

    explicit UIManagersAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit UIManagersAdapter(Platform::DI::DiContainer& container);

    std::string GetManagerName(const BrovanManagerStaticModel& manager) const;
    std::string GetManagerPrefix(const BrovanManagerStaticModel& manager) const;
    std::string GetManagerQuote(const BrovanManagerStaticModel& manager) const;
    std::string GetManagerHiredLabel(const BrovanManagerStaticModel& manager) const;
    // The portrait "family_" + the id in lower case.
    std::shared_ptr<Platform::Engine::Sprite> GetManagerIcon(const BrovanManagerStaticModel& manager) const;
    std::shared_ptr<Platform::Engine::Sprite> GetManagerTypeIcon(const std::string& type) const;
    // The name of the type's icon; empty for a type without one.
    std::string GetManagerTypeIconName(const std::string& type) const;
    std::string GetManagerDescription(const BrovanManagerStaticModel& manager) const;
    // The description of the type for the sum of the values of the listed managers of that type.
    std::string GetManagersTotalDescription(const Rows& managers, const std::string& type) const;

    // The pack's managers (a pack may be missing: nothing).
    void TryHireInAppManagers(const BrovanInAppStaticModel* brovanInAppStaticModel);
    bool HasAnyInAppManager(const BrovanInAppStaticModel* brovanInAppStaticModel) const;
    std::shared_ptr<BrovanManagerStaticModel> GetFirstInAppManager(
        const BrovanInAppStaticModel* inAppStaticModel) const;
    Rows GetAllInAppManagers(const BrovanInAppStaticModel* inAppStaticModel) const;
    // The rows of the ids, without the empty ones and those without a row.
    Rows GetManagers(const std::vector<std::string>& managerIds) const;
    // Every manager row of the type is held (so too when there is none).
    bool HasAllManagersOfType(const std::string& managerType) const;

private:
    std::string GetDescription(const std::string& type, float value) const;
    std::string GetManagerText(const BrovanManagerStaticModel& manager, std::string_view suffix) const;
    std::shared_ptr<BrovanManagerStaticModel> FindRow(const std::string& id) const;
    std::shared_ptr<Platform::Engine::Sprite> Sprite(const std::string& name) const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Managers
