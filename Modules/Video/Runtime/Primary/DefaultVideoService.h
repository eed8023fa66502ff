#pragma once

#include "Modules/Video/Runtime/Primary/IVideoService.h"

namespace Tamsel::Brovan::Video {

// Stand-in until rewarded video lands: no video plays.
class DefaultVideoService : public IVideoService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Video
