#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {
class SeasonPrizeController;
}

namespace Tamsel::Brovan::Game::Season {

using PendingPrizes = std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>>;

// What the season asks of the menus still to come: whether any menu is open, whether the one on top is the season
// prize menu or the special-case menu (the two menus under which prizes may be claimed), the special-case menu
// set up with the season's case, claiming, refreshed and hidden, the prize menu and the season offer menus, the
// shop on its sales, and the error popup.
class ISeasonMenus {
public:
    virtual ~ISeasonMenus() = default;
    virtual bool IsAnyMenuOpen() const = 0;
    virtual bool IsTopMenuPrizeOrSpecialCase() const = 0;
    // The purchase error popup, for a bought pass the server did not register.
    virtual void ShowPurchaseErrorPopup() = 0;

    virtual bool IsSpecialCaseMenuVisible() const = 0;
    // Playing the track's claim before it asks for the prize menu.
    virtual bool IsSpecialCaseMenuClaiming() const = 0;
    virtual bool IsPrizeMenuVisible() const = 0;
    virtual bool IsSeasonOfferMenuVisible() const = 0;
    virtual bool IsPostSeasonOfferMenuVisible() const = 0;
    // Sets itself up with the season's case and opens.
    virtual void ShowSpecialCaseMenu() = 0;
    // Opens in its claiming mode, plays the track's claim, then calls onClaimPlayed (which shows the prizes).
    virtual void ShowSpecialCaseMenuClaiming(std::function<void()> onClaimPlayed) = 0;
    virtual void RefreshSpecialCaseMenu() = 0;
    virtual void HideSpecialCaseMenu() = 0;
    // The prize menu shows the prizes waiting, oldest first, taking each from the queue as it shows it.
    virtual void ShowPrizeMenu(PendingPrizes& pending) = 0;
    virtual void HideSeasonOfferMenu() = 0;
    virtual void HidePostSeasonOfferMenu() = 0;
    // The shop on its sales; onHide runs once, when the shop hides.
    virtual void ShowShopOnSales(std::function<void()> onHide) = 0;
};

// Stand-in until the season menus land: no menu is open, and each asked to open shows and closes at once (the
// prize menu takes every prize waiting, the claiming special-case menu asks for it, the shop hides). Error
// popups are counted.
class DefaultSeasonMenus : public ISeasonMenus {
public:
    bool IsAnyMenuOpen() const override { return false; }
    bool IsTopMenuPrizeOrSpecialCase() const override { return false; }
    void ShowPurchaseErrorPopup() override { ++purchaseErrorPopups; }
    bool IsSpecialCaseMenuVisible() const override { return false; }
    bool IsSpecialCaseMenuClaiming() const override { return false; }
    bool IsPrizeMenuVisible() const override { return false; }
    bool IsSeasonOfferMenuVisible() const override { return false; }
    bool IsPostSeasonOfferMenuVisible() const override { return false; }
    void ShowSpecialCaseMenu() override {}
    void ShowSpecialCaseMenuClaiming(std::function<void()> onClaimPlayed) override {
        if (onClaimPlayed) onClaimPlayed();
    }
    void RefreshSpecialCaseMenu() override {}
    void HideSpecialCaseMenu() override {}
    void ShowPrizeMenu(PendingPrizes& pending) override { pending.clear(); }
    void HideSeasonOfferMenu() override {}
    void HidePostSeasonOfferMenu() override {}
    void ShowShopOnSales(std::function<void()> onHide) override {
        if (onHide) onHide();
    }

    int purchaseErrorPopups = 0;
};

// For tests: the menus are open and visible as told; what is asked of them is recorded in order, a menu asked to
// open stays visible until hidden, the prize menu leaves the queue as it is, and the claiming special-case menu's
// and the shop's callbacks are kept for the test to run.
class RecordingSeasonMenus : public ISeasonMenus {
public:
    bool IsAnyMenuOpen() const override { return anyMenuOpen; }
    bool IsTopMenuPrizeOrSpecialCase() const override { return topIsPrizeOrSpecialCase; }
    void ShowPurchaseErrorPopup() override {
        ++purchaseErrorPopups;
        calls.push_back("purchase error popup");
    }
    bool IsSpecialCaseMenuVisible() const override { return specialCaseVisible; }
    bool IsSpecialCaseMenuClaiming() const override { return specialCaseClaiming; }
    bool IsPrizeMenuVisible() const override { return prizeMenuVisible; }
    bool IsSeasonOfferMenuVisible() const override { return seasonOfferVisible; }
    bool IsPostSeasonOfferMenuVisible() const override { return postSeasonOfferVisible; }
    void ShowSpecialCaseMenu() override {
        specialCaseVisible = true;
        calls.push_back("special case menu");
    }
    void ShowSpecialCaseMenuClaiming(std::function<void()> onClaimPlayed) override {
        specialCaseVisible = specialCaseClaiming = true;
        calls.push_back("special case menu claiming");
        claimPlayed = std::move(onClaimPlayed);
    }
    void RefreshSpecialCaseMenu() override { calls.push_back("special case menu refreshed"); }
    void HideSpecialCaseMenu() override {
        specialCaseVisible = specialCaseClaiming = false;
        calls.push_back("special case menu hidden");
    }
    void ShowPrizeMenu(PendingPrizes& pending) override {
        prizeMenuVisible = true;
        calls.push_back("prize menu with " + std::to_string(pending.size()));
    }
    void HideSeasonOfferMenu() override {
        seasonOfferVisible = false;
        calls.push_back("season offer menu hidden");
    }
    void HidePostSeasonOfferMenu() override {
        postSeasonOfferVisible = false;
        calls.push_back("post-season offer menu hidden");
    }
    void ShowShopOnSales(std::function<void()> onHide) override {
        calls.push_back("shop on sales");
        shopHidden = std::move(onHide);
    }

    bool anyMenuOpen = false;
    bool topIsPrizeOrSpecialCase = false;
    bool specialCaseVisible = false;
    bool specialCaseClaiming = false;
    bool prizeMenuVisible = false;
    bool seasonOfferVisible = false;
    bool postSeasonOfferVisible = false;
    int purchaseErrorPopups = 0;
    std::vector<std::string> calls;
    std::function<void()> claimPlayed;
    std::function<void()> shopHidden;
};

} // namespace Tamsel::Brovan::Game::Season
