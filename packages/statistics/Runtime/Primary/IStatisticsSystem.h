#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Statistics {

// The game's named counters: three independent maps from a name to an integer, a double or a float, saved with
// the game. A name that is absent reads 0; the same name may live in more than one map with unrelated values.
class IStatisticsSystem {
public:
    virtual ~IStatisticsSystem() = default;
    // Clears the counters and loads them from the save record in use.
    virtual void Initialize() = 0;
    // Clears them.
    virtual void Dispose() = 0;

    virtual std::int32_t GetInt(const std::string& id) const = 0;
    virtual double GetDouble(const std::string& id) const = 0;
    virtual float GetFloat(const std::string& id) const = 0;
    // Insert or replace, then tell the listener the stored value.
    virtual void SetInt(const std::string& id, std::int32_t value) = 0;
    virtual void SetDouble(const std::string& id, double value) = 0;
    virtual void SetFloat(const std::string& id, float value) = 0;
    // Add to the stored value (an absent one starts from the value), then tell the listener the stored value.
    virtual void AddInt(const std::string& id, std::int32_t value) = 0;
    virtual void AddDouble(const std::string& id, double value) = 0;
    virtual void AddFloat(const std::string& id, float value) = 0;

    // Hands a copy of the three maps to the persistence port.
    virtual void Save() = 0;

    // A maximum: the double counter is raised to the value, never lowered.
    void RaiseDouble(const std::string& id, double value) {
        if (value > GetDouble(id)) SetDouble(id, value);
    }
};

} // namespace Tamsel::Statistics
