#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISalesMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/PlaceholderMenu.h"
#include "Platform/Common/RecentRecord.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Pushes the placeholder menu titled with the feature menu's name and its argument; each feature's controller
// below opens it until that menu is built and its own controller is bound in its place.
class PlaceholderMenuController : public MenuController<PlaceholderMenu> {
public:
    // onClose, when given, is called once the menu opened with it has hidden.
    void Open(const std::string& title, std::function<void()> onClose = nullptr);
    // The titles opened, in order: the latest ones.
    const std::vector<std::string>& Opened() const { return opened; }
    // Whether it shows a title starting with titleStart.
    bool IsShowing(std::string_view titleStart) const;
    bool IsTransitioning() const;

private:
    Platform::RecentRecord<std::string> opened;
};

// The feature controllers over it: each keeps the placeholder controller it opens.
class PlaceholderFeatureMenu : public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer& container) override {
        placeholder = container.TryResolve<PlaceholderMenuController>();
    }

protected:
    void Open(const std::string& title, std::function<void()> onClose = nullptr) const;
    const PlaceholderMenuController* Placeholder() const { return placeholder; }

private:
    PlaceholderMenuController* placeholder = nullptr;
};

class PlaceholderLawyerDraftMenuController : public ILawyerDraftMenuController, public PlaceholderFeatureMenu {
public:
    // "Lawyer draft", or "Lawyer draft <office id>".
    void Show(Brovan::Zones::BrovanZoneController* officeRoom) override;
};

class PlaceholderSkillsInventoryMenuController : public ISkillsInventoryMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Skills inventory"); }
};

class PlaceholderVipMenuController : public IVipMenuController, public PlaceholderFeatureMenu {
public:
    void SetData(const std::shared_ptr<Brovan::Vip::BrovanVipController>&) override {}
    void Show() override { Open("VIP"); }
};

class PlaceholderVideoMultiplierMenuController : public IVideoMultiplierMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Video multiplier"); }
};

class PlaceholderSeasonOfferMenuController : public ISeasonOfferMenuController, public PlaceholderFeatureMenu {
public:
    // "Season offers <pass product> <manager product> <pack product>".
    void ShowMenu(const Season::SeasonOfferContent& premiumPassOffer, const Season::SeasonOfferContent& managerOffer,
                  const Season::SeasonOfferContent& packOffer, std::function<void()> onClose) override;
};

class PlaceholderPostSeasonOfferMenuController : public IPostSeasonOfferMenuController, public PlaceholderFeatureMenu {
public:
    void ShowMenu(std::function<void()> onClose) override { Open("Post-season offer", std::move(onClose)); }
};

class PlaceholderSalesMenuController : public ISalesMenuController, public PlaceholderFeatureMenu {
public:
    // "Sale <sale id>".
    void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) override;
};

} // namespace Tamsel::Brovan::Game::UI
