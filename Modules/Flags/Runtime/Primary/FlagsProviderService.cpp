/*
 * Keeps the flags in a two-level map, context then id, where writes create entries and reads do
 * not. The load replaces the whole table.
 */
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"

namespace Tamsel::Brovan::Flags {

void FlagsProviderService::SetFlag(const std::string& context, const std::string& flagID) {
    // Indexing creates a missing context or flag; GetFlag uses find instead, so asking leaves no
    // empty entries to be saved.
    flags[context][flagID] = true;
}

bool FlagsProviderService::GetFlag(const std::string& context, const std::string& flagID) const {
    auto group = flags.find(context);
    if (group == flags.end()) return false;
    auto flag = group->second.find(flagID);
    return flag != group->second.end() && flag->second;
}

bool FlagsProviderService::GetAndSetFlag(const std::string& context, const std::string& flagID) {
    // Read before the write, or the first call would already report true.
    const bool wasSet = GetFlag(context, flagID);
    if (!wasSet) SetFlag(context, flagID);
    return wasSet;
}

void FlagsProviderService::ResetAllFlags(const std::string& context) {
    auto group = flags.find(context);
    if (group != flags.end()) group->second.clear();
}

void FlagsProviderService::LoadPersistentData(const FlagsPersistentModel* record) {
    if (record) flags = record->flags;
}

} // namespace Tamsel::Brovan::Flags
