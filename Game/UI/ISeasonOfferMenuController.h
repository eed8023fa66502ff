#pragma once

#include "Game/Season/SeasonOfferContent.h"

#include <functional>

namespace Tamsel::Brovan::Game::UI {

// The season offer menu: the premium pass, the manager and the pack.
class ISeasonOfferMenuController {
public:
    virtual ~ISeasonOfferMenuController() = default;
    // onClose is called once the menu has been closed.
    virtual void ShowMenu(const Season::SeasonOfferContent& premiumPassOffer,
                          const Season::SeasonOfferContent& managerOffer, const Season::SeasonOfferContent& packOffer,
                          std::function<void()> onClose) = 0;
    virtual bool IsVisible() const { return false; }
    // Hides it when shown (its close callback then runs).
    virtual void Hide() {}
};

} // namespace Tamsel::Brovan::Game::UI
