/*
 * Shows one alert at a time over a zone, using a bubble borrowed from a pool. Refresh picks the
 * alert from the holder's answers, ShowBubbleAlert borrows a bubble or reuses the current one, and
 * HideBubbleAlert gives it back after its animation. Dispose gives it back at once.
 */
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"

#include "Game/Zones/MeetingRoom/CaseBubblesViewPool.h"
#include "Game/Zones/MeetingRoom/IBrovanZoneBubbleHolder.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"

namespace Tamsel::Brovan::Game::Zones {

using STATE = CaseBubbleView::STATE;

void BrovanZoneCaseBubbleSubController::BindBrovanZoneView(Brovan::Zones::BrovanZoneView* view) { zoneView = view; }

void BrovanZoneCaseBubbleSubController::Refresh() {
    if (!bubbleHolder) return;
    // The first need that holds wins: without an employee the bubble shows LAWYER even when the
    // case could go to trial.
    if (!bubbleHolder->HasEmployee())
        ShowBubbleAlert(STATE::LAWYER);
    else if (bubbleHolder->ShouldShowFolderAlert() && !bubbleHolder->HasCase())
        ShowBubbleAlert(STATE::FOLDER);
    else if (bubbleHolder->CanGoToTrial())
        ShowBubbleAlert(STATE::COURT);
    else if (bubbleHolder->CanInvestigateSomething())
        ShowBubbleAlert(STATE::DOCUMENT);
    else
        HideBubbleAlert();
}

void BrovanZoneCaseBubbleSubController::ShowBubbleAlert(STATE state) {
    // The reference is also empty when the bubble went with its scene, and then a new one is
    // spawned.
    if (!currentBubble) {
        currentBubble = pool ? pool->Spawn() : nullptr;
        if (!currentBubble) return;
        Platform::Engine::SceneObject* pivot = zoneView ? zoneView->bubbleTransfrom.Get() : nullptr;
        currentBubble->SetData(pivot ? &pivot->transform() : nullptr);
    }
    CaseBubbleView& bubble = *currentBubble;
    // Refresh may ask for the state already on show, which must not start the bubble again.
    if (state != bubble.CurrentState) (void)bubble.Show(state);
}

void BrovanZoneCaseBubbleSubController::HideBubbleAlert() {
    CaseBubbleView* hiding = currentBubble.Get();
    // Let go before the animation ends, so an alert shown meanwhile takes another bubble and not
    // the one on its way out.
    currentBubble = {};
    if (!hiding) return;
    Platform::Async::Task<> hidden = hiding->Hide();
    if (!pool) return;
    // The bubble goes back once its animation is over; not when the animation was dropped with the world, nor
    // once the pool is gone.
    CaseBubblesViewPool* owner = pool;
    std::weak_ptr<const void> poolAlive = pool->AliveHandle();
    Platform::Engine::Ref<CaseBubbleView> bubble(hiding);
    // The callback captures no pointer to this controller, which may be gone by the time it runs.
    hidden.ContinueWith([owner, poolAlive, bubble](const Platform::Async::Task<>& done) {
        CaseBubbleView* found = bubble.Get();
        if (done.IsSucceeded() && found && !poolAlive.expired()) owner->Despawn(*found);
    });
}

void BrovanZoneCaseBubbleSubController::Dispose() {
    bubbleHolder = nullptr;
    if (CaseBubbleView* bubble = currentBubble.Get(); bubble && pool) pool->Despawn(*bubble);
    currentBubble = {};
}

} // namespace Tamsel::Brovan::Game::Zones
