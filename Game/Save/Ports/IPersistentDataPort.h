#pragma once

#include <optional>

namespace Tamsel::Brovan::Game {

// What the save asks of one game system whose save record is TRecord: its record now, and a stored record
// handed back (null when the stored root held null). The game's systems are bound under it as they land;
// until then DefaultPersistentDataPort stands in.
template <class TRecord>
class IPersistentDataPort {
public:
    virtual ~IPersistentDataPort() = default;
    virtual std::optional<TRecord> GeneratePersistentData() = 0;
    virtual void LoadPersistentData(const std::optional<TRecord>& record) = 0;
};

} // namespace Tamsel::Brovan::Game
