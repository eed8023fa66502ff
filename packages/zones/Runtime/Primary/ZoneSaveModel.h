#pragma once

#include "packages/buildjob/Runtime/Primary/BuildJobSaveModel.h"
#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::Zones {

// A zone's save record. The game's zone kinds extend it with records of their own.
struct ZoneSaveModel {
    virtual ~ZoneSaveModel() = default;

    std::string id;
    std::string templateId;
    std::int32_t level = 0;
    // Only while the zone is building; the key is left out of the text otherwise.
    std::optional<BuildJob::BuildJobSaveModel> buildJob;

    static void Describe(Json::Members<ZoneSaveModel>& m) {
        m("id", &ZoneSaveModel::id);
        m("templateId", &ZoneSaveModel::templateId);
        m("level", &ZoneSaveModel::level);
        m("buildJob", &ZoneSaveModel::buildJob, Json::OmitNull);
    }
};

} // namespace Tamsel::Zones
