#pragma once

#include "packages/people/Runtime/Secondary/IPeopleModelFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::People {

class IPeopleStaticModelsService;

// A plain PeopleModel of the row the static models give for the template.
class PeopleModelDefaultFactory : public IPeopleModelFactory {
public:
    explicit PeopleModelDefaultFactory(Platform::DI::DiContainer& container);

    std::unique_ptr<PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override;

private:
    Platform::DI::DiContainer& container;
    IPeopleStaticModelsService* staticModels;
};

} // namespace Tamsel::People
