#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"
#include "Platform/Engine/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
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
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}
namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Lawyers {

class ILawyerFireTokens;
class ILawyerHiringSystem;
class ILawyerPopups;
class LawyerController;
class LawyerDraftCandidate;
class LawyersSystem;
class UILawyerAttributesAdapter;

// What the menus and lawyer cards show of a lawyer, the draft's offer steps and chance bands (in single precision,
// as the offers are made), and firing with its confirmation.
class UILawyerAdapter {
public:
    static constexpr const char* LAWYER_PORTRAIT_FORMAT = "Brovan/UI/LawyerPortraits/portrait_lawyer_{0}";
    static constexpr const char* SHEET = "UI";

    struct Collaborators {
        Core::Game::AssetsProviders::IAssetProvider* assets;
        const Core::Game::Utils::IColorLibrary* colors;
        const Settings::BalanceSettings& balanceSettings;
        const ILawyerHiringSystem& hiringSystem;
        LawyersSystem& lawyersSystem;
        const UILawyerAttributesAdapter& attributes;
        ILawyerPopups& popups;
        const ILawyerFireTokens& fireTokens;
    };

    explicit UILawyerAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit UILawyerAdapter(Platform::DI::DiContainer& container);

    static std::string GetLawyerPortraitName(const LawyerController& lawyer);
    static std::string GetLawyerGradientName(const LawyerController& lawyer);
    static std::string GetLawyerPatternColorKey(const LawyerController& lawyer);
    // Null without an asset of that name.
    std::shared_ptr<Platform::Engine::Sprite> GetLawyerImage(const LawyerController& lawyer) const;
    std::shared_ptr<Platform::Engine::Sprite> GetLawyerGradientImage(const LawyerController& lawyer) const;
    Platform::Engine::Color GetLawyerPatternColor(const LawyerController& lawyer) const;
    // The colour of key: the rarity's lower-case name and "_tab".
    Platform::Engine::Color GetRarityTabColor(const LawyerController& lawyer) const;
    const UILawyerAttributesAdapter& Attributes() const { return c.attributes; }
    std::string GetLawyerRarityText(const LawyerController& lawyer) const;
    std::string GetLawyerHiredText(const LawyerController& lawyer) const;
    Brovan::Zones::ILawyerOffice* GetOfficeAssociatedToLawyer(const LawyerController& lawyer) const;
    // The salary row first when asked, then one row per attribute.
    std::vector<Brovan::LawyerAttributes::UIAttributeModel> GetListOfAttributes(const LawyerController& lawyer,
                                                                                bool includeSalary) const;
    double GetLawyerBaseSalary(const LawyerController& lawyer) const;
    std::string GetHourlySalaryFormatted(double salary) const;

    float GetLawyerSalaryOfferIncrement(const LawyerDraftCandidate& candidate) const;
    bool CanIncreaseCurrentSalaryOffer(const LawyerDraftCandidate& candidate, double currentOffer) const;
    bool CanReduceCurrentSalaryOffer(const LawyerDraftCandidate& candidate, double currentOffer) const;
    // "HIGHEST", "HIGH", "MEDIUM", "LOW" or "LOWEST".
    std::string GetHireProbabilityBand(double offer, const LawyerDraftCandidate& candidate) const;
    std::string GetHireProbabilityText(double offer, const LawyerDraftCandidate& candidate) const;

    // A spin lawyer's message names the tokens that firing gives back.
    void ShowFireLawyerConfirmPopup(const LawyerController& lawyer, std::function<void()> onRejectCallback,
                                    std::function<void()> onConfirmCallback) const;
    // An ordinary lawyer at once; a spin lawyer once the loading popup shows (the exchange's answer hides it).
    void FireLawyer(LawyerController& lawyer);
    // Null for the empty id.
    LawyerController* FindLawyerByExchangeId(const std::string& exchangeId) const;
    // The hired lawyer of that id; null once it is fired.
    LawyerController* FindHiredLawyer(std::int32_t id) const;

private:
    float IdealSalary(const LawyerDraftCandidate& candidate) const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Lawyers
