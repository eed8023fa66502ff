#pragma once

#include "Modules/Video/Runtime/Primary/VideoProfitsSaveModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "videoProfits".
using VideoProfitsSaveModel = Brovan::Video::VideoProfitsSaveModel;

} // namespace Tamsel::Brovan::Game
