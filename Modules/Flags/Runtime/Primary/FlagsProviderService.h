/*
 * Holds the flag table in memory and hands it over as a copy for the save. Initialize empties the
 * table, so it has to run before LoadPersistentData, not after it.
 */
#pragma once

#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"

#include <map>
#include <string>

namespace Tamsel::Brovan::Flags {

class FlagsProviderService : public IFlagsProviderService {
public:
    void Initialize() override { flags.clear(); }
    void Dispose() override { flags.clear(); }
    void SetFlag(const std::string& context, const std::string& flagID) override;
    bool GetFlag(const std::string& context, const std::string& flagID) const override;
    bool GetAndSetFlag(const std::string& context, const std::string& flagID) override;
    void ResetAllFlags(const std::string& context) override;
    FlagsPersistentModel GeneratePersistentData() const override { return FlagsPersistentModel{flags}; }
    void LoadPersistentData(const FlagsPersistentModel* record) override;

private:
    // Context, then flag id, then value; a stored false reads the same as an absent entry.
    std::map<std::string, std::map<std::string, bool>> flags;
};

} // namespace Tamsel::Brovan::Flags
