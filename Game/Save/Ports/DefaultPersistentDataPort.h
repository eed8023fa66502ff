#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"

namespace Tamsel::Brovan::Game {

// Stand-in for a game system that has not landed: it does nothing with the record but keep it, and gives
// back what it was last handed (a new record before that), so that a save made meanwhile loses nothing the
// loaded root held.
template <class TRecord>
class DefaultPersistentDataPort : public IPersistentDataPort<TRecord> {
public:
    std::optional<TRecord> GeneratePersistentData() override { return held; }
    void LoadPersistentData(const std::optional<TRecord>& record) override { held = record; }

private:
    std::optional<TRecord> held = TRecord{};
};

} // namespace Tamsel::Brovan::Game
