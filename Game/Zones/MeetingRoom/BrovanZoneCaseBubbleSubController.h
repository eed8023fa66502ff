#pragma once

#include "Game/Zones/MeetingRoom/CaseBubbleView.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Zones {
class BrovanZoneView;
}

namespace Tamsel::Brovan::Game::Zones {

class CaseBubblesViewPool;
class IBrovanZoneBubbleHolder;

// The bubble over a zone, chosen from what its holder needs: a lawyer, a folder, a visit to court, a document.
// The zone view and the bubble are held weakly: either may go with its scene while the room lives on.
class BrovanZoneCaseBubbleSubController {
public:
    explicit BrovanZoneCaseBubbleSubController(CaseBubblesViewPool* pool) : pool(pool) {}

    void Initialize(IBrovanZoneBubbleHolder* holder) { bubbleHolder = holder; }
    void BindBrovanZoneView(Brovan::Zones::BrovanZoneView* view);
    void Refresh();
    void ShowBubbleAlert(CaseBubbleView::STATE state);
    void HideBubbleAlert();
    // Forgets the holder and returns the bubble to the pool.
    void Dispose();

    CaseBubbleView* CurrentBubble() const { return currentBubble.Get(); }

private:
    CaseBubblesViewPool* pool;
    Platform::Engine::Ref<CaseBubbleView> currentBubble;
    Platform::Engine::Ref<Brovan::Zones::BrovanZoneView> zoneView;
    IBrovanZoneBubbleHolder* bubbleHolder = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
