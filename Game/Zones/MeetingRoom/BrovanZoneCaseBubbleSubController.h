#pragma once

#include "Game/Zones/MeetingRoom/CaseBubbleView.h"

namespace Tamsel::Brovan::Zones {
class BrovanZoneView;
}

namespace Tamsel::Brovan::Game::Zones {

class CaseBubblesViewPool;
class IBrovanZoneBubbleHolder;

// The bubble over a zone, chosen from what its holder needs: a lawyer, a folder, a visit to court, a document.
class BrovanZoneCaseBubbleSubController {
public:
    explicit BrovanZoneCaseBubbleSubController(CaseBubblesViewPool* pool) : pool(pool) {}

    void Initialize(IBrovanZoneBubbleHolder* holder) { bubbleHolder = holder; }
    void BindBrovanZoneView(Brovan::Zones::BrovanZoneView* view) { zoneView = view; }
    void Refresh();
    void ShowBubbleAlert(CaseBubbleView::STATE state);
    void HideBubbleAlert();
    // Forgets the holder and returns the bubble to the pool.
    void Dispose();

    CaseBubbleView* CurrentBubble() const { return currentBubble; }

private:
    CaseBubblesViewPool* pool;
    CaseBubbleView* currentBubble = nullptr;
    Brovan::Zones::BrovanZoneView* zoneView = nullptr;
    IBrovanZoneBubbleHolder* bubbleHolder = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
