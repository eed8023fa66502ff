#pragma once

#include <string>

namespace Tamsel::Brovan::Game::UI {

// Stand-in for the header bar until the UI lands: it keeps whether it is shown and with which counters.
class BrovanHeader {
public:
    struct Counters {
        bool money = false;
        bool prestige = false;
        bool builders = false;
        bool gems = false;
        bool tokens = false;
        bool seasonPoints = false;
        bool operator==(const Counters&) const = default;
    };

    virtual ~BrovanHeader() = default;

    // While set, Show does nothing.
    bool blockShow = false;

    // The header's appearance with those counters.
    virtual void Show(bool showMoney, bool showPrestige, bool showBuilders, bool showGems, bool showTokens,
                      bool showSeasonPoints) {
        if (blockShow) return;
        visible = true;
        counters = {showMoney, showPrestige, showBuilders, showGems, showTokens, showSeasonPoints};
    }
    virtual void Hide() { visible = false; }
    // The header draws at that order, just above the menu that shows it.
    virtual void SetSortingOrder(int order) { sortingOrder = order; }
    int SortingOrder() const { return sortingOrder; }
    // The tab that flies out of the money counter; hidden when a menu opens.
    virtual void HideMoneyChangedTab() { ++moneyChangedTabHides; }
    int MoneyChangedTabHides() const { return moneyChangedTabHides; }
    // Each frame, with the UI system.
    virtual void Tick(float) {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Refresh() { ++refreshes; }
    // The builders tab: idle teams over all teams.
    virtual void RefreshBuilders(int idle, int teams) {
        buildersText = std::to_string(idle) + "/" + std::to_string(teams);
        ++builderRefreshes;
    }
    virtual void RefreshPrestige() { ++prestigeRefreshes; }
    // Makes the gem counter visible (a gem flight lands on it).
    virtual void ForceGemsShow() { counters.gems = true; }
    // The tab that flies out of the money counter with a change and its text.
    virtual void ShowMoneyChangedTab(double amount, const std::string& text) {
        lastMoneyChange = amount;
        lastMoneyChangeText = text;
    }

    bool IsVisible() const { return visible; }
    const Counters& Shown() const { return counters; }
    double LastMoneyChange() const { return lastMoneyChange; }
    const std::string& LastMoneyChangeText() const { return lastMoneyChangeText; }
    const std::string& BuildersText() const { return buildersText; }
    int BuilderRefreshes() const { return builderRefreshes; }
    int PrestigeRefreshes() const { return prestigeRefreshes; }
    int Refreshes() const { return refreshes; }

private:
    bool visible = false;
    int sortingOrder = 0;
    int moneyChangedTabHides = 0;
    Counters counters;
    double lastMoneyChange = 0.0;
    std::string lastMoneyChangeText;
    std::string buildersText;
    int builderRefreshes = 0;
    int prestigeRefreshes = 0;
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
