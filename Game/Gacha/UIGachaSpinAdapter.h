#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"
#include "Platform/Engine/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}
namespace Tamsel::Brovan::Game {
struct BrovanGachaSpinStaticModel;
}
namespace Tamsel::Brovan::Game::UI {
class IGenericPopupController;
}

namespace Tamsel::Brovan::Game::Gacha {

class BrovanGachaSpinSystem;
class IGachaMenus;
class ILawyerGachaMenuController;

// The shop's spin cards and the spin result menu read the spins and launch them only through this facade.
class UIGachaSpinAdapter {
public:
    using Rarity = Brovan::LawyerAttributes::eRarity;

    struct Collaborators {
        IGachaMenus& menus;
        UI::IGenericPopupController& popup;
        ILawyerGachaMenuController& resultMenu;
        const Core::Game::Base::Model::IGameStaticModel& staticModel;
        BrovanGachaSpinSystem& spinSystem;
        const Core::Game::Utils::IColorLibrary& colors;
        Core::Game::AssetsProviders::IAssetProvider& assets;
        Analytics::IAnalyticsProvider& analytics;
    };

    explicit UIGachaSpinAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit UIGachaSpinAdapter(Platform::DI::DiContainer& container);

    // Null when the row is missing or not the game's.
    std::shared_ptr<BrovanGachaSpinStaticModel> GetSpinStaticModel(const std::string& id) const;
    bool CanSpinBeLaunchedForFree(const std::string& id) const;
    std::int32_t GetRemainingTimeToFreeLaunch(const std::string& id) const;

    // "UI_GACHA_TITLE_" and "UI_LAWYER_GACHA_MENU_TITLE_" with the rarity's name, of the sheet "UI".
    std::string GetGachaSpinTitle(const BrovanGachaSpinStaticModel& model) const;
    std::string GetGachaMenuTitle(Rarity rarity) const;
    // "spin_bg_" and "spin_glow_" with the rarity's lower-case name.
    Platform::Engine::Color GetSpinBackgroundColor(Rarity rarity) const;
    Platform::Engine::Color GetSpinBackgroundColor(const BrovanGachaSpinStaticModel& model) const;
    Platform::Engine::Color GetSpinGlowColor(Rarity rarity) const;
    Platform::Engine::Color GetSpinGlowColor(const BrovanGachaSpinStaticModel& model) const;
    // "icon_gacha_" and "bg_gacha_" with the rarity's lower-case name; null when there is no such sprite.
    std::shared_ptr<Platform::Engine::Sprite> GetGachaIconSprite(Rarity rarity) const;
    std::shared_ptr<Platform::Engine::Sprite> GetGachaIconSprite(const BrovanGachaSpinStaticModel& model) const;
    std::shared_ptr<Platform::Engine::Sprite> GetGachaBackgroundSprite(Rarity rarity) const;
    std::shared_ptr<Platform::Engine::Sprite> GetGachaBackgroundSprite(const BrovanGachaSpinStaticModel& model) const;
    // The configuration's tokens for firing a lawyer of that rarity; 0 without an entry.
    int GetTokensForFiringLawyer(Rarity lawyerRarity) const;

    // Behind the loading popup, a paid launch; its first prize opens the result menu.
    void PurchaseSpin(const BrovanGachaSpinStaticModel& model);
    // The same with the free launch, after the rewarded video.
    void FreeVideoSpin(const BrovanGachaSpinStaticModel& model);

private:
    // Behind the loading popup, the paid or the free launch.
    void Launch(const BrovanGachaSpinStaticModel& model, bool paid);
    void OnLaunchOk(const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes, const std::string& spinId,
                    bool paid);
    void OnLaunchError(int errorCode);

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Gacha
