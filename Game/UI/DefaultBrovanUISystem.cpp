/*
 * Answers each request to show a menu at once, with nothing drawn: the close or finish callback
 * runs inside the call that passed it, so a caller must be ready for it before that call returns.
 * The hide listeners sit in a map by id, and showing the away result runs them in the order they
 * were added.
 */
#include "Game/UI/DefaultBrovanUISystem.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

void DefaultBrovanUISystem::ShowMainMenu(std::function<void()> onFinished) {
    if (onFinished) onFinished();
}

void DefaultBrovanUISystem::ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) {
    // Held weakly, so this does not keep the VIP alive; hiding the button leaves it set.
    shownVip = vip;
    vipButtonShown = true;
}

void DefaultBrovanUISystem::SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult>) {
    // Hidden as soon as shown; the listeners are taken first, since one may remove itself.
    std::vector<std::function<void()>> listeners;
    // A listener removed by an earlier one during this loop still runs this time, from its copy.
    for (const auto& [id, listener] : hideListeners) listeners.push_back(listener);
    for (const auto& listener : listeners) listener();
}

int DefaultBrovanUISystem::AddHideListener(std::function<void()> listener) {
    // Ids start at 1 and are not reused after a removal.
    const int id = nextListener++;
    hideListeners.emplace(id, std::move(listener));
    return id;
}

void DefaultBrovanUISystem::ShowMenu(std::shared_ptr<BrovanSaleDynamicModel>, std::function<void()> onClose) {
    if (onClose) onClose();
}

void DefaultBrovanUISystem::ShowMenu(const Season::SeasonOfferContent&, const Season::SeasonOfferContent&,
                                     const Season::SeasonOfferContent&, std::function<void()> onClose) {
    if (onClose) onClose();
}

void DefaultBrovanUISystem::ShowMenu(std::function<void()> onClose) {
    if (onClose) onClose();
}

} // namespace Tamsel::Brovan::Game::UI
