/*
 * Builds the display rows of a lawyer card and answers how each one looks. The Generate methods
 * copy an attribute or the salary into a UIAttributeModel, and the getters work from that model
 * alone, so salary and attributes share one path for icon, texts, colours and value.
 */
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"
#include "Game/Lawyers/LawyerController.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Lawyers {

using Brovan::LawyerAttributes::eRarity;
using Brovan::LawyerAttributes::UIAttributeModel;

// The asset provider and the colour library are optional and checked at each use; the format
// provider is kept as a reference and has to exist.
UILawyerAttributesAdapter::UILawyerAttributesAdapter(Platform::DI::DiContainer& container)
    : UILawyerAttributesAdapter(container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>(),
                                container.TryResolve<Core::Game::Utils::IColorLibrary>(),
                                container.Resolve<UIAttributeFormatProvider>()) {}

UIAttributeModel UILawyerAttributesAdapter::GenerateUIAttribute(
    const Brovan::LawyerAttributes::AttributeModel& attribute) const {
    UIAttributeModel model;
    model.value = attribute.Value();
    // An attribute without a row still gives a model, with its value set and the other fields at
    // their defaults.
    if (const auto& row = attribute.StaticModel()) {
        model.icon = row->Icon;
        model.title = row->id;
        model.rarity = row->rarity;
        model.stat = row->statToImprove;
    }
    return model;
}

UIAttributeModel UILawyerAttributesAdapter::GenerateSalaryUIAttribute(const LawyerController& lawyer) const {
    // SALARY serves twice: as the title it is the key of the texts, and as the statistic it
    // selects the hourly salary form. The values are given by position and must follow the member
    // order of UIAttributeModel.
    return UIAttributeModel{SALARY_ICON, SALARY, static_cast<float>(lawyer.GetSalary()), eRarity::COMMON, SALARY};
}

std::shared_ptr<Platform::Engine::Sprite> UILawyerAttributesAdapter::GetAttributeIcon(
    const UIAttributeModel& model) const {
    return assets ? assets->ProvideResourceByName<Platform::Engine::Sprite>(model.icon) : nullptr;
}

std::string UILawyerAttributesAdapter::GetAttributeTitle(const UIAttributeModel& model) const {
    return Platform::Localization::Localization::GetText(model.title, SHEET);
}

std::string UILawyerAttributesAdapter::GetAttributeDescription(const UIAttributeModel& model) const {
    // The title is a text key, not shown text, so SALARY finds its description under SALARY_DESC
    // in the same sheet.
    return Platform::Localization::Localization::GetText(model.title + "_DESC", SHEET);
}

std::string UILawyerAttributesAdapter::RarityColorKey(const UIAttributeModel& model, bool high) {
    // A common row gives "attribute_common", or "attribute_common_high" for the strong tone. The
    // colour library needs entries under exactly these keys, so renaming a rarity changes them
    // too.
    return "attribute_" +
           Core::Game::Utils::StringExtensions::ToLower(Brovan::LawyerAttributes::ToString(model.rarity)) +
           (high ? "_high" : "");
}

Platform::Engine::Color UILawyerAttributesAdapter::GetAttributeBackgroundRarityColor(
    const UIAttributeModel& model) const {
    // White stands in when there is no colour library.
    return colors ? colors->GetAssociatedColor(RarityColorKey(model, false)) : Platform::Engine::Color::white();
}

Platform::Engine::Color UILawyerAttributesAdapter::GetAttributeHighRarityColor(const UIAttributeModel& model) const {
    return colors ? colors->GetAssociatedColor(RarityColorKey(model, true)) : Platform::Engine::Color::white();
}

std::string UILawyerAttributesAdapter::GetAttributeValueFormatted(const UIAttributeModel& model) const {
    return format.FormatAttributeValue(model);
}

} // namespace Tamsel::Brovan::Game::Lawyers
