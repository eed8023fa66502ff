/*
 * In-memory markers and pools for tests that need to see what a zone did to its markers. A marker
 * stores the last transform bound to it and whether it is shown. Both concrete pools forward the
 * interface calls Spawn and Despawn to one shared template, whose entry list owns the markers and
 * tracks which are out. A test can then read Taken and the public marker fields.
 */
#pragma once

#include "Modules/Zones/Runtime/Secondary/IUpgradableZoneView.h"
#include "Modules/Zones/Runtime/Secondary/IZoneMoneyFx.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Zones {

// Markers that only remember what they were told.
class RecordingUpgradableZoneView : public IUpgradableZoneView {
public:
    void BindView(const Platform::Engine::Transform* at, float atScale) override {
        pivot = at;
        scale = atScale;
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    const Platform::Engine::Transform* pivot = nullptr;
    float scale = 1.0f;
    bool shown = false;
};

class RecordingZoneMoneyFx : public IZoneMoneyFx {
public:
    void BindView(Platform::Engine::Transform* at) override { pivot = at; }
    void Show() override {
        shown = true;
        // Hide does not reset this count, so Show, Hide, Show leaves plays at 2 while shown reads
        // true.
        ++plays;
    }
    void Hide() override { shown = false; }

    Platform::Engine::Transform* pivot = nullptr;
    bool shown = false;
    int plays = 0;
};

// A pool of recording markers: a given-back marker is handed out again.
template <class Interface, class Marker>
class RecordingMarkerPool {
public:
    Interface* SpawnMarker() {
        // Free entries are reused before a new one is made: after spawning A and B and giving A
        // back, the next spawn returns A, still holding its old pivot.
        for (Entry& entry : entries)
            if (!entry.taken) {
                entry.taken = true;
                return entry.marker.get();
            }
        entries.push_back({std::make_unique<Marker>(), true});
        // Each marker has its own heap allocation, so pointers already handed out stay valid when
        // the vector grows.
        return entries.back().marker.get();
    }
    void DespawnMarker(Interface& marker) {
        // Matching is by address, so a marker from elsewhere changes nothing here and is not
        // hidden.
        for (Entry& entry : entries)
            if (entry.marker.get() == &marker) {
                entry.taken = false;
                marker.Hide();
            }
    }
    // The markers handed out and not given back.
    std::vector<Marker*> Taken() const {
        std::vector<Marker*> taken;
        for (const Entry& entry : entries)
            if (entry.taken) taken.push_back(entry.marker.get());
        return taken;
    }

private:
    struct Entry {
        std::unique_ptr<Marker> marker;
        bool taken = false;
    };
    std::vector<Entry> entries;
};

class RecordingUpgradableZoneViewPool : public IUpgradableZoneViewPool,
                                        public RecordingMarkerPool<IUpgradableZoneView, RecordingUpgradableZoneView> {
public:
    IUpgradableZoneView* Spawn() override { return SpawnMarker(); }
    void Despawn(IUpgradableZoneView& view) override { DespawnMarker(view); }
};

class RecordingZoneMoneyFxPool : public IZoneMoneyFxPool,
                                 public RecordingMarkerPool<IZoneMoneyFx, RecordingZoneMoneyFx> {
public:
    IZoneMoneyFx* Spawn() override { return SpawnMarker(); }
    void Despawn(IZoneMoneyFx& fx) override { DespawnMarker(fx); }
};

} // namespace Tamsel::Brovan::Zones
