#pragma once

#include "Game/UI/Utils/BackgroundParallax.h"

namespace Tamsel::Brovan::Game::UI {

// A background tiled over the whole screen: _baseTile tiles for each base resolution along both axes.
class TileableRawImage : public BackgroundParallax {
public:
    static void DescribeFields(Platform::Fields::Fields<TileableRawImage>& f) { BackgroundParallax::DescribeFields(f); }

protected:
    void AdjustWidthAndHeight() override { SetUVSize(ScreenSize() / _baseResolution * _baseTile); }
};

} // namespace Tamsel::Brovan::Game::UI
