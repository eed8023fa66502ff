#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
namespace Tamsel::Brovan::Procedures {
class IProcedureTypesProvider;
}

namespace Tamsel::Brovan::Game::Marketing {

class IMarketingStaticModelProvider;
class MarketingSystem;

// What the marketing menu reads of marketing and the actions it starts. The active campaign's getters expect a
// campaign to run (the menu asks IsCampaignActive first); they answer 0 or empty otherwise.
class UIMarketingAdapter {
public:
    static constexpr const char* MARKETING_FORMAT = "UI_MARKETING_PROCEDURE_{0}";
    static constexpr const char* MARKETING_SHEET = "UI";

    struct Collaborators {
        MarketingSystem& marketing;
        const IMarketingStaticModelProvider& rows;
        const Brovan::Procedures::IProcedureTypesProvider& types;
        // May be missing: no icons then.
        Core::Game::AssetsProviders::IAssetProvider* assets;
    };

    explicit UIMarketingAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit UIMarketingAdapter(Platform::DI::DiContainer& container);

    void CreateCampaign(const std::string& procedureType, std::int32_t aggressiveness);
    void CancelActiveCampaign();
    double GetStartCampaignCost(const std::string& procedureType, std::int32_t aggressiveness) const;
    float GetCampaignDuration(const std::string& procedureType, std::int32_t aggressiveness) const;
    float GetCampaignImprovementPercentage(const std::string& procedureType, std::int32_t aggressiveness) const;
    bool IsCampaignActive() const;
    float GetActiveCampaignRemainingTime() const;
    float GetActiveCampaignDuration() const;
    float GetActiveCampaignImprovementPercentage() const;
    std::string GetActiveCampaignProcedureType() const;
    std::int32_t GetActiveCampaignAggressiveness() const;
    bool IsMarketingCampaignUnlocked(const std::string& procedureType) const;
    std::string GetProcedureName(const std::string& procedureType) const;
    // Null without a row or a sprite of its icon's name.
    std::shared_ptr<Platform::Engine::Sprite> GetProcedureIcon(const std::string& procedureType) const;
    // None without a row.
    std::optional<std::string> GetProcedureIconName(const std::string& procedureType) const;
    // The types in play, as the menu offers them: the base ones, then the season's while it brings clients.
    std::vector<std::string> GetProcedureTypes() const;
    // The type is no longer in play.
    bool ShouldResetMarketingMenu(const std::string& procedureType) const;

private:
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Marketing
