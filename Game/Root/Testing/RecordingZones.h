/*
 * Gives tests a zones system that owns real zone controllers whose work is replaced by trace
 * entries. Create registers a zone under its id, the lookups read the same map, and Remove
 * destroys the zone. Each zone records under its own name, so the entries of two zones can be told
 * apart.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// A zone made from a template of that id, recording as "zone <id>".
struct RecordingZone : Brovan::Zones::BrovanZoneController {
    RecordingZone(CallTrace& calls, const std::string& id, const std::string& templateId)
        : BrovanZoneController(MakeModel(id, templateId)), part(calls, "zone " + id) {}
    // Static, as it runs before the base controller exists. The template id goes only into the
    // static row, whose other fields keep their defaults.
    static std::unique_ptr<Tamsel::Zones::ZoneModel> MakeModel(const std::string& id, const std::string& templateId) {
        auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
        row->id = templateId;
        return std::make_unique<Tamsel::Zones::ZoneModel>(id, std::move(row));
    }
    void BindViewInternal(Tamsel::Zones::IZoneView&) override { part.Record("BindView"); }
    // The level is read at the time of the call: at level 3 the entry ends in "level 3".
    void RefreshZoneLogicInternal() override { part.Record("RefreshZoneLogic level " + std::to_string(Model().level)); }
    void RefreshBuildIndicator() override { part.Record("RefreshBuildIndicator"); }
    TracePart part;
};

// Creates and registers zones; Create gives nothing for an empty id or one in `failing`.
struct RecordingZones : RecordedTicked<Tamsel::Zones::IZonesSystem> {
    using RecordedTicked::RecordedTicked;
    Tamsel::Zones::ZoneController* Create(const std::string& id, const std::string& templateId) override {
        Record("Create " + id);
        // Checked before the map is touched, so a refused id leaves no empty slot for the filter
        // lookup to dereference; the request is traced all the same.
        if (id.empty() || failing.contains(id)) return nullptr;
        // Makes an empty slot for a new id, filled just below. An id already registered gives back
        // its existing zone, and the new template id is ignored.
        auto& zone = registered[id];
        if (!zone) zone = std::make_unique<RecordingZone>(calls, id, templateId);
        return zone.get();
    }
    // Pointers handed out earlier for this id dangle afterwards; an unknown id is only traced.
    void Remove(const std::string& id) override {
        Record("Remove " + id);
        registered.erase(id);
    }
    Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
        auto found = registered.find(id);
        return found == registered.end() ? nullptr : found->second.get();
    }
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter& filter) const override {
        std::vector<Tamsel::Zones::ZoneController*> found;
        // The map is sorted by id, so results come in id order and not in order of creation.
        for (const auto& [id, zone] : registered)
            if (filter(*zone)) found.push_back(zone.get());
        return found;
    }
    Tamsel::Zones::ZoneController* FindFirst(const Filter& filter) const override {
        // Tries the filter on every zone, then takes the match with the lowest id.
        std::vector<Tamsel::Zones::ZoneController*> found = Find(filter);
        return found.empty() ? nullptr : found.front();
    }
    std::set<std::string> failing;
    std::map<std::string, std::unique_ptr<RecordingZone>> registered;
};

} // namespace Tamsel::Brovan::Game::Testing
