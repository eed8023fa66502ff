/*
 * Plays the UI system, its four menus and its header for a test. RecordingUi is itself the
 * controller of each menu, so the menu getters return the same object and the ShowMenu overloads
 * are told apart by their arguments. Showing a menu writes an entry and passes the closing
 * callback to the trace's OpenMenu. The header records through a part of its own, into the same
 * trace.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISalesMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

struct RecordingHeader : UI::DefaultBrovanHeader {
    explicit RecordingHeader(CallTrace& calls) : part(calls, "header") {}
    Platform::Tween::Sequence Show(bool money, bool prestige, bool builders, bool gems, bool tokens,
                                   bool seasonPoints) override {
        // The entry tells whether showing was blocked on arrival; the default header is called
        // either way.
        part.Record(blockShow ? "Show (blocked)" : "Show");
        return DefaultBrovanHeader::Show(money, prestige, builders, gems, tokens, seasonPoints);
    }
    Platform::Tween::Sequence Hide() override {
        part.Record("Hide");
        return DefaultBrovanHeader::Hide();
    }
    // Traced only; unlike the other three calls it does not go on to the default header.
    void Refresh() override { part.Record("Refresh"); }
    void ForceGemsShow() override {
        part.Record("ForceGemsShow");
        DefaultBrovanHeader::ForceGemsShow();
    }
    TracePart part;
};

// The UI and its menus; each menu shown is opened in the trace's menus (closing the welcome menu calls its hide
// listeners).
struct RecordingUi : RecordedTicked<UI::IBrovanUISystem>,
                     UI::IWelcomeMenuController,
                     UI::ISalesMenuController,
                     UI::ISeasonOfferMenuController,
                     UI::IPostSeasonOfferMenuController {
    using RecordedTicked::RecordedTicked;
    // Finishes at once: the callback runs inside the call, after the entry is written.
    void ShowMainMenu(std::function<void()> onFinished) override {
        Record("ShowMainMenu");
        if (onFinished) onFinished();
    }
    void ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) override {
        // A reward of 250.7 is traced as "ShowVipButton 250", a null VIP as "ShowVipButton ?".
        Record("ShowVipButton " + (vip ? std::to_string(static_cast<long long>(vip->GetRewardAmount())) : "?"));
        shownVip = vip;
    }
    // Leaves shownVip as it was.
    void HideVipButton() override { Record("HideVipButton"); }
    RecordingHeader& Header() override { return header; }
    UI::IWelcomeMenuController& WelcomeMenuController() override { return *this; }
    UI::ISalesMenuController& SalesMenuController() override { return *this; }
    UI::ISeasonOfferMenuController& SeasonOfferMenuController() override { return *this; }
    UI::IPostSeasonOfferMenuController& PostSeasonOfferMenuController() override { return *this; }

    void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) override {
        // A null result is traced as "ShowWelcomeMenu -1"; a balance is cut to a whole number.
        Record("ShowWelcomeMenu " + std::to_string(static_cast<long long>(result ? result->MoneyBalance() : -1)));
        calls.OpenMenu([this] {
            // Runs over a copy, because a listener may remove itself or add another, and erasing
            // the entry being visited would break the loop. A listener removed by an earlier one
            // still runs this time.
            std::map<int, std::function<void()>> listeners = hideListeners;
            for (auto& [id, listener] : listeners) listener();
        });
    }
    int AddHideListener(std::function<void()> listener) override {
        // Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
        hideListeners.emplace(++lastListener, std::move(listener));
        return lastListener;
    }
    void RemoveHideListener(int id) override { hideListeners.erase(id); }
    // Counted and not traced, so refreshes do not show up in a compared trace.
    void TryRefresh() override { ++welcomeRefreshes; }
    void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) override {
        Record("ShowSalesMenu " + (sale ? sale->id : std::string("?")));
        calls.OpenMenu(std::move(onClose));
    }
    void ShowMenu(const Season::SeasonOfferContent& pass, const Season::SeasonOfferContent& manager,
                  const Season::SeasonOfferContent& pack, std::function<void()> onClose) override {
        Record("ShowSeasonOfferMenu " + pass.inAppId + " " + manager.inAppId + " " + pack.inAppId);
        calls.OpenMenu(std::move(onClose));
    }
    void ShowMenu(std::function<void()> onClose) override {
        Record("ShowPostSeasonOfferMenu");
        calls.OpenMenu(std::move(onClose));
    }

    // `calls` belongs to a base and is set before the members, so the header can be built from it
    // here.
    RecordingHeader header{calls};
    std::map<int, std::function<void()>> hideListeners;
    int lastListener = 0;
    int welcomeRefreshes = 0;
    // The VIP the VIP menu was last handed, while it is in play.
    std::weak_ptr<Brovan::Vip::BrovanVipController> shownVip;
};

} // namespace Tamsel::Brovan::Game::Testing
