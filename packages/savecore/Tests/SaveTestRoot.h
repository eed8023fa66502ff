/*
 * Gives save tests a small root model, a generator that fills it and a listener that records what
 * it is told. The generator fetches the root from the save service and overwrites it in place, so
 * a test sees its changes on the service's own object. Inject has to run before
 * GeneratePersistentModel, which goes through the two pointers it sets. The recorder turns each
 * callback into one string, so a test can compare the events and their order.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "packages/savecore/Runtime/Primary/GamePersistentModelBase.h"
#include "packages/savecore/Runtime/Primary/IPersistentModelGeneratorService.h"
#include "packages/savecore/Runtime/Primary/ISaveDataEventListener.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Save::Tests {

// A small save root: a note says where a root came from; a date before 1970 has no JSON form.
struct TestRoot : GamePersistentModelBase {
    int version = 0;
    std::string note;
    std::chrono::sys_seconds when{};

    // Versions 1 and 2 count as neither newer nor older: 3 is newer, while 0 and below are older.
    // A default root has version 0 and so reads as older.
    bool IsOfNewerGame() const override { return version > 2; }
    bool IsOfOlderGame() const override { return version <= 0; }
    void MarkAsBegunOverOlderGame() override { note = "begun over an older game's"; }
    int StoredVersion() const override { return version; }

    static void Describe(Json::Members<TestRoot>& m) {
        m.Base<GamePersistentModelBase>();
        m("version", &TestRoot::version);
        m("note", &TestRoot::note);
        m("when", &TestRoot::when);
    }
};

// The note is pasted in unescaped, so it must hold no quote or backslash. The version, note and
// when keys have to match the names given in TestRoot::Describe.
inline std::string RootJson(int timestamp, const std::string& note) {
    return "{\"timestamp\":" + std::to_string(timestamp) + ",\"version\":2,\"note\":\"" + note + "\",\"when\":0}";
}

// The game's part: fills the service's root in place, stamped with the save clock, and writes `note` into it.
class TestGenerator : public IPersistentModelGeneratorService<TestRoot> {
public:
    void Inject(Platform::DI::DiContainer& c) {
        container = &c;
        clock = &c.Resolve<ISaveTimeReader>();
    }

    std::shared_ptr<TestRoot> GeneratePersistentModel() override {
        std::shared_ptr<TestRoot> root = container->Resolve<ISaveService>().GetPersistentModel<TestRoot>();
        if (!root) return nullptr;
        root->timestamp = clock->GetCurrentTimestamp();
        root->version = 2;
        root->note = note;
        root->when = when;
        return root;
    }
    // Uses neither the container nor the clock, so it works before Inject, and it leaves the
    // timestamp unset here.
    std::shared_ptr<TestRoot> CreateNewPersistentModel() override {
        auto root = std::make_shared<TestRoot>();
        root->version = 2;
        root->note = "new";
        return root;
    }

    std::string note = "played";
    std::chrono::sys_seconds when{};

private:
    // Neither pointer is owned; both stay null until Inject, and what they point at must outlive
    // the generator's use.
    Platform::DI::DiContainer* container = nullptr;
    const ISaveTimeReader* clock = nullptr;
};

// "load-finished <timestamp> <note>", "load-failed", "save-finished", "save-failed".
struct RecordingDataListener : ISaveDataEventListener {
    void OnSaveDataLoadFinished(GamePersistentModelBase& saveModel) override {
        // The pointer form of dynamic_cast gives null for another model type, which is then
        // recorded with "?" as its note.
        const auto* root = dynamic_cast<TestRoot*>(&saveModel);
        events.push_back("load-finished " + std::to_string(saveModel.timestamp) + " " + (root ? root->note : "?"));
    }
    void OnSaveDataLoadFailed() override { events.push_back("load-failed"); }
    void OnSaveDataSaveFinished() override { events.push_back("save-finished"); }
    void OnSaveDataSaveFailed() override { events.push_back("save-failed"); }

    // Matches whole strings, so a finished load is counted only with its timestamp and note, as in
    // "load-finished 5 played".
    std::size_t Count(const std::string& event) const {
        std::size_t n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }

    std::vector<std::string> events;
};

} // namespace Tamsel::Save::Tests
