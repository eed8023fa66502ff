/*
 * Gives the walk model its JSON form, in which the ring is cut at the first entry not in use and
 * filled up to its full size again when read.
 */
#include "packages/walk/Runtime/UnitWalkModel.h"

#include "Core/Game/Json/JsonMembers.h"

#include <algorithm>

namespace Tamsel::Walk {
namespace {

std::vector<UnitWalkSegment> LeadingRun(const UnitWalkModel& model) {
    auto end = std::find_if(model.Segments.begin(), model.Segments.end(),
                            [](const UnitWalkSegment& s) { return s.inUse != 1; });
    return {model.Segments.begin(), end};
}

void SetLeadingRun(UnitWalkModel& model, std::vector<UnitWalkSegment> run) {
    // The copy below writes into a ring of fixed size, so a longer run has to be cut first.
    if (run.size() > static_cast<std::size_t>(UnitWalkModel::MAX_SEGMENTS)) run.resize(UnitWalkModel::MAX_SEGMENTS);
    UnitWalkSegment free;
    free.StartTime = -1.0;
    // After a run of 3, entries 3 to 2499 are left free.
    std::fill(model.Segments.begin(), model.Segments.end(), free);
    std::copy(run.begin(), run.end(), model.Segments.begin());
}

} // namespace

void UnitWalkModel::Describe(Json::Members<UnitWalkModel>& m) {
    m("useCurves", &UnitWalkModel::useCurves);
    m("CurrentReadSegment", &UnitWalkModel::CurrentReadSegment);
    m("CurrentWriterSegment", &UnitWalkModel::CurrentWriterSegment);
    m.Property("Segments", &LeadingRun, &SetLeadingRun);
}

} // namespace Tamsel::Walk
