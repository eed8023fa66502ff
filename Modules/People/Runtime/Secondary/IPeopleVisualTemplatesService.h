#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Engine {
class SceneObject;
}
namespace Tamsel::TemplateCollection {
class TemplateCollectionLoader;
}

namespace Tamsel::Brovan::People {

class IBrovanPeopleVisualData;

// The visual templates of each people type, handed out in rotation.
class IPeopleVisualTemplatesService {
public:
    virtual ~IPeopleVisualTemplatesService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A loader over the type's folder and prefix under `container`; null (logged) when the type has no visuals.
    virtual std::unique_ptr<TemplateCollection::TemplateCollectionLoader> CreateTemplateLoader(
        eBrovanPeopleType peopleType, Platform::Engine::SceneObject& container) = 0;
    // 0 when the type has no visuals.
    virtual std::int32_t CalculateTemplatesCount(eBrovanPeopleType peopleType) const = 0;
    // The next visual number of the type (1 to the count), remembered in the type's statistic.
    virtual std::int32_t SelectTemplateSuffix(eBrovanPeopleType peopleType) = 0;
    virtual std::string GetFolderPath(eBrovanPeopleType peopleType) const = 0;
    virtual std::string GetPrefix(eBrovanPeopleType peopleType) const = 0;
    // The visual data of the template at that resource path, read without placing it in the scene; null when
    // the template or its data is missing.
    virtual const IBrovanPeopleVisualData* FindTemplateVisualData(const std::string& templatePath) const = 0;
};

} // namespace Tamsel::Brovan::People
