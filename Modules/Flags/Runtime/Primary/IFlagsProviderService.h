#pragma once

#include "Modules/Flags/Runtime/Primary/FlagsPersistentModel.h"

#include <string>

namespace Tamsel::Brovan::Flags {

// One-time facts as booleans grouped by context, saved with the game.
class IFlagsProviderService {
public:
    virtual ~IFlagsProviderService() = default;
    // Starts from an empty flag table.
    virtual void Initialize() = 0;
    // Clears it.
    virtual void Dispose() = 0;
    virtual void SetFlag(const std::string& context, const std::string& flagID) = 0;
    // False when the context or the flag is absent.
    virtual bool GetFlag(const std::string& context, const std::string& flagID) const = 0;
    // The value before the call; the flag is set afterwards either way.
    virtual bool GetAndSetFlag(const std::string& context, const std::string& flagID) = 0;
    // Empties the context; nothing when it was never used.
    virtual void ResetAllFlags(const std::string& context) = 0;
    virtual FlagsPersistentModel GeneratePersistentData() const = 0;
    // Replaces the table with the record's; nothing when there is no record.
    virtual void LoadPersistentData(const FlagsPersistentModel* record) = 0;
};

} // namespace Tamsel::Brovan::Flags
