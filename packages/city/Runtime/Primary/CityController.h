#pragma once

namespace Tamsel::City {

class ICityView;

// Stand-in for one city's controller until the cities land: the view of its scene once that is loaded.
class CityController {
public:
    virtual ~CityController() = default;

    ICityView* View = nullptr;
};

} // namespace Tamsel::City
