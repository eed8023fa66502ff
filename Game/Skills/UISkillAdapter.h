#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
struct Sprite;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
class SkillController;
} // namespace Tamsel::Brovan::Skills

namespace Tamsel::Brovan::Game::Skills {

// What the menus show of skills: texts with the skill's numbers, icons, the lists to show, the token progress, the
// charges or time left, and the activation.
class UISkillAdapter {
public:
    static constexpr const char* SKILLS_SHEET = "SKILLS";
    static constexpr const char* SKILL_NAME_FORMAT = "SK_{0}_NAME";
    static constexpr const char* SKILL_DESCRIPTION_FORMAT = "SK_{0}_DESC";
    static constexpr const char* SKILL_SHORT_DESCRIPTION_FORMAT = "SK_{0}_SHORT_DESC";
    static constexpr const char* PROGRESS_FORMAT = "{0}/{1}";

    UISkillAdapter(Brovan::Skills::ISkillsSystem& skills, Core::Game::AssetsProviders::IAssetProvider* assets)
        : skills(skills), assets(assets) {}
    explicit UISkillAdapter(Platform::DI::DiContainer& container);

    std::string GetSkillName(const Brovan::Skills::SkillController& skill) const;
    // The row's description with the numbers of its type, at the skill's level (1 without the player's data).
    std::string GetSkillDescription(const Brovan::Skills::SkillController& skill) const;
    std::string GetSkillShortDescription(const Brovan::Skills::SkillController& skill) const;
    std::shared_ptr<Platform::Engine::Sprite> GetSkillIcon(const Brovan::Skills::SkillController& skill) const;

    std::vector<Brovan::Skills::SkillController*> GetActiveSkills() const;
    // After a refresh from the server data: the skills the player has that the zone type's menus offer.
    std::vector<Brovan::Skills::SkillController*> GetSkillsWithModelsForZone(const std::string& showZoneType) const;
    bool ShouldShowSkillWidget(const std::string& showZoneType) const;
    std::vector<Brovan::Skills::SkillController*> GetAllSkills() const;
    // The unlocked ones first, each group in registry order; no refresh.
    std::vector<Brovan::Skills::SkillController*> GetAllSkillsUnlockedFirst() const;
    // Unlocked of all, after a refresh.
    std::string GetSkillsObtainedString() const;
    bool TryActivateSkill(Brovan::Skills::SkillController& skill) const;
    bool ShouldShowTimeIcon(const Brovan::Skills::SkillController& skill) const;

    // The tokens over the next level's price; the tokens twice at the top level.
    std::string GetSkillTokenProgressString(const Brovan::Skills::SkillController& skill) const;
    // Full at the top level or when the next level costs nothing.
    float GetSkillTokenProgressPercentage(const Brovan::Skills::SkillController& skill) const;
    // Charges left of those given, or the time left; empty for an instant skill.
    std::string GetActiveString(const Brovan::Skills::SkillController& skill) const;

private:
    Brovan::Skills::ISkillsSystem& skills;
    Core::Game::AssetsProviders::IAssetProvider* assets;
};

} // namespace Tamsel::Brovan::Game::Skills
