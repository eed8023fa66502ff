#pragma once

#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"

namespace Tamsel::Brovan::Video {

// Stand-in until rewarded video lands: no video was watched, so there is no boost.
class DefaultVideoProfitsService : public IVideoProfitsService {
public:
    float GetProfitsBonus() const override { return 0; }
};

} // namespace Tamsel::Brovan::Video
