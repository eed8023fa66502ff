#pragma once

#include "packages/city/Runtime/Primary/CityController.h"

#include <memory>
#include <optional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::City {

class ICityStaticModelsService;
struct CityModel;
struct CityStaticModel;

// Makes a city's model from its number and row.
class CityModelFactory {
public:
    std::unique_ptr<CityModel> Create(int level, std::shared_ptr<const CityStaticModel> row) const;
};

// Makes a city's controller over its model, with its collaborators from the container (or those given).
class CityControllerFactory {
public:
    explicit CityControllerFactory(Platform::DI::DiContainer& container) : container(&container) {}
    explicit CityControllerFactory(const CityController::Services& services) : services(services) {}
    std::unique_ptr<CityController> Create(std::unique_ptr<CityModel> model) const;

private:
    Platform::DI::DiContainer* container = nullptr;
    std::optional<CityController::Services> services;
};

// The city rows and the factories: one city made by its number.
class CitiesDictionary {
public:
    explicit CitiesDictionary(Platform::DI::DiContainer& container);
    CitiesDictionary(ICityStaticModelsService& rows, CityModelFactory& models, CityControllerFactory& controllers)
        : rows(rows), models(models), controllers(controllers) {}

    int CitiesCount() const;
    // Null (logged) when no row has that number.
    std::unique_ptr<CityController> CreateCity(int number) const;

private:
    ICityStaticModelsService& rows;
    CityModelFactory& models;
    CityControllerFactory& controllers;
};

} // namespace Tamsel::City
