/*
 * Records header calls in plain fields instead of drawing anything. Show and Hide move the visible
 * flag, with Show also storing which tabs were asked for, and some refresh calls are counted. The
 * accessors read this state back, so a caller can check what the header was told.
 */
#pragma once

#include "Game/UI/IBrovanHeader.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The header where the scene has none (headless runs and tests): it keeps whether it is shown, with which
// tabs, at which order, and what it was told.
class DefaultBrovanHeader : public IBrovanHeader {
public:
    // Field order matters: Show fills this by position, and as all are bools a swapped pair would
    // compile unnoticed.
    struct Counters {
        bool money = false;
        bool prestige = false;
        bool builders = false;
        bool gems = false;
        bool tokens = false;
        bool seasonPoints = false;
        // Compares all six flags, so one check covers the whole set of tabs.
        bool operator==(const Counters&) const = default;
    };

    // While set, Show does nothing.
    bool blockShow = false;

    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}

    Platform::Tween::Sequence Show(bool showMoney, bool showPrestige, bool showBuilders, bool showGems, bool showTokens,
                                   bool showSeasonPoints) override {
        // A blocked call leaves visibility and tabs as they were; a header already shown stays
        // shown, and Hide still works.
        if (blockShow) return {};
        visible = true;
        counters = {showMoney, showPrestige, showBuilders, showGems, showTokens, showSeasonPoints};
        // There is nothing to animate, so the sequence handed back is a default one.
        return {};
    }
    // The tab flags survive hiding, so Shown still tells the last set afterwards.
    Platform::Tween::Sequence Hide() override {
        visible = false;
        return {};
    }
    void SetBlockShow(bool block) override { blockShow = block; }
    bool IsVisible() const override { return visible; }

    void ChangeSortingOrder(int order) override { sortingOrder = order; }
    // Returns to the order the header starts with, whatever ChangeSortingOrder set.
    void ResetSortingLayer() override { sortingOrder = DEFAULT_ORDER; }
    int SortingOrder() const { return sortingOrder; }

    void Refresh() override { ++refreshes; }
    void RefreshPrestige() override { ++prestigeRefreshes; }
    // Does nothing and is not counted; of the refreshes, only Refresh, RefreshPrestige and
    // RefreshBuilders leave a trace.
    void RefreshAllCurrencies() override {}
    void RefreshMoney() override {}
    void RefreshGems() override {}
    void RefreshTokens() override {}
    void RefreshBuilders() override { ++builderRefreshes; }
    void RefreshSeasonPoints() override {}

    void ShowMoneyChangedTab(double amount, const std::string& text) override {
        lastMoneyChange = amount;
        lastMoneyChangeText = text;
    }
    // Only counts the call; the last amount and text stay readable.
    void HideMoneyChangedTab() override { ++moneyChangedTabHides; }
    // A gem flight lands on the gems tab.
    void ForceGemsShow() override { counters.gems = true; }

    const Counters& Shown() const { return counters; }
    int MoneyChangedTabHides() const { return moneyChangedTabHides; }
    double LastMoneyChange() const { return lastMoneyChange; }
    const std::string& LastMoneyChangeText() const { return lastMoneyChangeText; }
    int BuilderRefreshes() const { return builderRefreshes; }
    int PrestigeRefreshes() const { return prestigeRefreshes; }
    int Refreshes() const { return refreshes; }

private:
    // Shared by the initial value and ResetSortingLayer, so the two cannot drift apart.
    static constexpr int DEFAULT_ORDER = 99;
    bool visible = false;
    int sortingOrder = DEFAULT_ORDER;
    int moneyChangedTabHides = 0;
    Counters counters;
    double lastMoneyChange = 0.0;
    std::string lastMoneyChangeText;
    int builderRefreshes = 0;
    int prestigeRefreshes = 0;
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
