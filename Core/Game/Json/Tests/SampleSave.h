/*
 * Defines a tree of save records and a function that fills it with predictable values. Each record
 * lists its JSON keys in a static Describe, which serves both writing and reading and whose order
 * is the order of keys in the text. SaveRoot owns zones, which own slots, and holds bonuses
 * through base pointers, so the registered subtype names are needed to read them back.
 * MakeSampleSave depends only on its argument, which lets tests compare against fixed numbers.
 */
#pragma once

// A save-like record for the JSON system's tests, fuzz target and benchmark: the shapes a save root holds
// (dates, vectors, reactive values, nested records in an insertion-ordered map, enumerations, optional
// values, polymorphic records by registered name).

#include "Core/Game/Json/JsonMembers.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Json::Samples {

using Platform::Reactive::Reactive;
using Seconds = std::chrono::sys_seconds;

// MakeSampleSave casts s % 3 to this type, so the values 0 to 2 must stay in use.
enum class SlotKind : int { Empty = 0, Desk = 1, Shelf = 2 };

struct SlotSave {
    int position = 0;
    SlotKind kind = SlotKind::Empty;
    std::optional<std::string> occupant;
    std::vector<int> documents;

    static void Describe(Members<SlotSave>& m) {
        m("position", &SlotSave::position);
        m("kind", &SlotSave::kind);
        m("occupant", &SlotSave::occupant);
        m("documents", &SlotSave::documents);
    }
};

struct ZoneSave {
    std::string id;
    int level = 1;
    float progress = 0.0f;
    double money = 0.0;
    // Set explicitly because the default constructor of glm vectors may leave the components
    // uninitialised.
    glm::vec3 position{0.0f};
    Seconds builtAt{};
    OrderedMap<std::string, SlotSave> slots;
    std::vector<std::string> queue;

    static void Describe(Members<ZoneSave>& m) {
        m("id", &ZoneSave::id);
        m("level", &ZoneSave::level);
        m("progress", &ZoneSave::progress);
        m("money", &ZoneSave::money);
        m("position", &ZoneSave::position);
        // The key differs from the member name; the tests compare it literally.
        m("built_at", &ZoneSave::builtAt);
        m("slots", &ZoneSave::slots);
        m("queue", &ZoneSave::queue);
    }
};

struct BonusSave {
    // Needed to delete subtypes through unique_ptr<BonusSave>, and it makes the type polymorphic
    // for dynamic_cast and typeid.
    virtual ~BonusSave() = default;
    std::string id;
    float factor = 1.0f;

    static void Describe(Members<BonusSave>& m) {
        m("id", &BonusSave::id);
        m("factor", &BonusSave::factor);
    }
};

struct TimedBonusSave : BonusSave {
    Seconds endsAt{};

    static void Describe(Members<TimedBonusSave>& m) {
        // Called first so that the inherited id and factor come before ends_at in the text.
        m.Base<BonusSave>();
        m("ends_at", &TimedBonusSave::endsAt);
    }
};
// The quoted name, not the C++ one, is what appears as $type, so changing it makes existing texts
// name an unknown type.
BROVAN_JSON_SUBTYPE(TimedBonusSave, "TimedBonus", BonusSave);

struct CappedBonusSave : BonusSave {
    int cap = 0;

    static void Describe(Members<CappedBonusSave>& m) {
        m.Base<BonusSave>();
        m("cap", &CappedBonusSave::cap);
    }
};
BROVAN_JSON_SUBTYPE(CappedBonusSave, "CappedBonus", BonusSave);

struct SaveRoot {
    int timestamp = 0;
    int version = 0;
    int cityLevel = 1;
    Reactive<int> gems;
    Reactive<std::string> nick;
    OrderedMap<std::string, ZoneSave> zones;
    std::map<std::string, long long> counters;
    // These unique_ptrs make SaveRoot movable but not copyable.
    std::vector<std::unique_ptr<BonusSave>> bonuses;
    std::shared_ptr<BonusSave> activeBonus;
    glm::vec2 cameraOffset{0.0f};
    std::optional<Seconds> lastSaleEnd;

    static void Describe(Members<SaveRoot>& m) {
        m("timestamp", &SaveRoot::timestamp);
        m("version", &SaveRoot::version);
        m("cityLevel", &SaveRoot::cityLevel);
        m("gems", &SaveRoot::gems);
        m("nick", &SaveRoot::nick);
        m("zones", &SaveRoot::zones);
        m("counters", &SaveRoot::counters);
        m("bonuses", &SaveRoot::bonuses);
        m("activeBonus", &SaveRoot::activeBonus);
        m("cameraOffset", &SaveRoot::cameraOffset);
        m("lastSaleEnd", &SaveRoot::lastSaleEnd);
    }
};

// A root of about `zones` x 1.15 KB of JSON: zones of slots, counters and bonuses of both subtypes.
inline SaveRoot MakeSampleSave(int zones) {
    SaveRoot root;
    root.timestamp = 1700000000;
    root.version = 2;
    root.cityLevel = 3;
    root.gems.SetValue(1250);
    // The literal is split because a hex escape takes in every hex digit that follows: the a of
    // "ando" would otherwise become part of \x91.
    root.nick.SetValue("Abogada \xC3\x91"
                       "ando");
    // With zero or a negative count the loop is skipped, leaving a root without zones but with its
    // active bonus.
    for (int z = 0; z < zones; ++z) {
        ZoneSave zone;
        zone.id = "ZONE_" + std::to_string(z);
        // Levels cycle through 1 to 7: zone 6 has 7 and zone 7 has 1 again.
        zone.level = z % 7 + 1;
        zone.progress = 0.1f * static_cast<float>(z % 10);
        zone.money = 1234567.25 * z;
        zone.position = glm::vec3(1.5f * z, 0.0f, -2.25f * z);
        // The sum is computed in int, which holds it for zone numbers up to 127078.
        zone.builtAt = Seconds(std::chrono::seconds(1690000000 + 3600 * z));
        for (int s = 0; s < 12; ++s) {
            SlotSave slot;
            slot.position = s;
            slot.kind = static_cast<SlotKind>(s % 3);
            // Twelve numbers are set aside for each zone, so occupants never repeat across zones:
            // zone 1 starts at 12.
            if (s % 2 == 0) slot.occupant = "LAWYER_" + std::to_string(z * 12 + s);
            slot.documents = {s, s + 1, s * 7};
            zone.slots.insert_or_assign("slot_" + std::to_string(s), std::move(slot));
        }
        zone.queue = {"CLIENT_A", "CLIENT_B", "CLIENT_C"};
        // The key is a member of the value being moved, so this relies on the map copying the key
        // first.
        root.zones.insert_or_assign(zone.id, std::move(zone));
        // The LL suffix makes the product a long long, as the map stores it.
        root.counters["built_" + std::to_string(z)] = 1000LL * z;
        auto timed = std::make_unique<TimedBonusSave>();
        timed->id = "TIMED_" + std::to_string(z);
        timed->factor = 1.5f;
        timed->endsAt = Seconds(std::chrono::seconds(1700003600 + z));
        root.bonuses.push_back(std::move(timed));
    }
    auto capped = std::make_shared<CappedBonusSave>();
    capped->id = "CAP";
    capped->cap = 40;
    root.activeBonus = capped;
    root.cameraOffset = glm::vec2(0.25f, -3.0f);
    root.lastSaleEnd = Seconds(std::chrono::seconds(1700086400));
    return root;
}

} // namespace Tamsel::Json::Samples
