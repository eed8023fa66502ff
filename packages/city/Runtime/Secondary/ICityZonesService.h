#pragma once

namespace Tamsel::City {

// The zones of the loaded city scene.
class ICityZonesService {
public:
    virtual ~ICityZonesService() = default;
    virtual void InitializeScene() = 0;
    virtual void DisposeScene() = 0;
};

} // namespace Tamsel::City
