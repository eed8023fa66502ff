#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"
#include "Platform/Engine/Color.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}
namespace Tamsel::Brovan::LawyerAttributes {
class AttributeModel;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;
class UIAttributeFormatProvider;

// The rows of a lawyer card and the attribute detail popup: icons, titles, colours by rarity and values as text.
class UILawyerAttributesAdapter {
public:
    static constexpr const char* SHEET = "ATTRIBUTES";
    static constexpr const char* SALARY = "SALARY";
    static constexpr const char* SALARY_ICON = "icon_attribute_salary";

    UILawyerAttributesAdapter(Core::Game::AssetsProviders::IAssetProvider* assets,
                              const Core::Game::Utils::IColorLibrary* colors, const UIAttributeFormatProvider& format)
        : assets(assets), colors(colors), format(format) {}
    explicit UILawyerAttributesAdapter(Platform::DI::DiContainer& container);

    Brovan::LawyerAttributes::UIAttributeModel GenerateUIAttribute(
        const Brovan::LawyerAttributes::AttributeModel& attribute) const;
    // The lawyer's hourly salary as a COMMON row of its own.
    Brovan::LawyerAttributes::UIAttributeModel GenerateSalaryUIAttribute(const LawyerController& lawyer) const;

    // Null without an asset of that name.
    std::shared_ptr<Platform::Engine::Sprite> GetAttributeIcon(
        const Brovan::LawyerAttributes::UIAttributeModel& model) const;
    std::string GetAttributeTitle(const Brovan::LawyerAttributes::UIAttributeModel& model) const;
    std::string GetAttributeDescription(const Brovan::LawyerAttributes::UIAttributeModel& model) const;
    Platform::Engine::Color GetAttributeBackgroundRarityColor(
        const Brovan::LawyerAttributes::UIAttributeModel& model) const;
    Platform::Engine::Color GetAttributeHighRarityColor(const Brovan::LawyerAttributes::UIAttributeModel& model) const;
    std::string GetAttributeValueFormatted(const Brovan::LawyerAttributes::UIAttributeModel& model) const;

    // "attribute_" and the rarity's lower-case name, and "_high" for the strong tone.
    static std::string RarityColorKey(const Brovan::LawyerAttributes::UIAttributeModel& model, bool high);

private:
    Core::Game::AssetsProviders::IAssetProvider* assets;
    const Core::Game::Utils::IColorLibrary* colors;
    const UIAttributeFormatProvider& format;
};

} // namespace Tamsel::Brovan::Game::Lawyers
