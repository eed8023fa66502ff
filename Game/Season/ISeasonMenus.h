#pragma once

namespace Tamsel::Brovan::Game::Season {

// What the season asks of the menus still to come: whether any menu is open, whether the one on top is the season
// prize menu or the special-case menu (the two menus under which prizes may be claimed), and the error popup.
class ISeasonMenus {
public:
    virtual ~ISeasonMenus() = default;
    virtual bool IsAnyMenuOpen() const = 0;
    virtual bool IsTopMenuPrizeOrSpecialCase() const = 0;
    // The purchase error popup, for a bought pass the server did not register.
    virtual void ShowPurchaseErrorPopup() = 0;
};

// Stand-in until the season menus land: no menu is ever open; error popups are counted.
class RecordingSeasonMenus : public ISeasonMenus {
public:
    bool IsAnyMenuOpen() const override { return anyMenuOpen; }
    bool IsTopMenuPrizeOrSpecialCase() const override { return topIsPrizeOrSpecialCase; }
    void ShowPurchaseErrorPopup() override { ++purchaseErrorPopups; }

    bool anyMenuOpen = false;
    bool topIsPrizeOrSpecialCase = false;
    int purchaseErrorPopups = 0;
};

} // namespace Tamsel::Brovan::Game::Season
