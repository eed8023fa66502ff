#pragma once

namespace Tamsel::City {

// Asked to load a city's own saved data once its scene is up.
class ICityPersistentDataService {
public:
    virtual ~ICityPersistentDataService() = default;
    virtual bool TryLoadPersistentModel() = 0;
};

// This game saves only the city level: there is nothing more to load.
class CityPersistentDataService : public ICityPersistentDataService {
public:
    bool TryLoadPersistentModel() override { return true; }
};

} // namespace Tamsel::City
