#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerPersistentData.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

// The reducer's part of the save.
class ISaveProgressTimeReducerService {
public:
    virtual ~ISaveProgressTimeReducerService() = default;
    virtual ProgressTimeReducerPersistentData GeneratePersistentData() = 0;
    // Nothing for a null record.
    virtual void LoadPersistentData(const ProgressTimeReducerPersistentData* record) = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
