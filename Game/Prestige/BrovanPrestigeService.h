#pragma once

#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Bonuses {
class BonusesSystem;
}
namespace Tamsel::Brovan::Game {
class IGameSaver;
}
namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Game::Prestige {

// The stars are the global bonus "PRESTIGE", saved with the statistics; the prestige is their whole part.
class BrovanPrestigeService : public Brovan::Prestige::IPrestigeService {
public:
    static constexpr const char* PRESTIGE_BONUS_ID = "PRESTIGE";
    static constexpr const char* STAR_SOUND = "ui_get_star";

    struct Collaborators {
        Brovan::Bonuses::BonusesSystem& bonuses;
        Tamsel::Core::Audio::ISoundService& sound;
        IGameSaver& game;
    };

    explicit BrovanPrestigeService(Collaborators collaborators) : c(collaborators) {}
    explicit BrovanPrestigeService(Platform::DI::DiContainer& container);

    std::int32_t CurrentPrestige() const override { return currentPrestige; }
    void Initialize() override { RefreshPrestige(); }
    void RefreshPrestige() override;
    void AddStar() override;
    std::string BonusName() const override;

private:
    Collaborators c;
    std::int32_t currentPrestige = -1;
};

} // namespace Tamsel::Brovan::Game::Prestige
