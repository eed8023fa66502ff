/*
 * Registers the platform's path finder and path requester under the names scene data uses for
 * them, and describes two of the finder's fields from outside its class.
 */
#include "Modules/PathFinding/Runtime/PathFindingComponents.h"

#include "Platform/PathFinding/PathFinder.h"
#include "Platform/PathFinding/PathRequester.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Platform::Fields {

// A specialization must be declared before anything instantiates it, so this stays above the
// Register calls.
template <>
struct ExternalFields<PathFinding::PathFinder> {
    static void DescribeFields(Fields<PathFinding::PathFinder>& f) {
        f("scanOnAwake", &PathFinding::PathFinder::scanOnAwake);
        f("maps", &PathFinding::PathFinder::maps);
    }
};

} // namespace Platform::Fields

namespace Tamsel::Brovan::Modules::Pathfinding {

void RegisterPathFindingComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<Platform::PathFinding::PathFinder>("PathFinder");
    registry.Register<Platform::PathFinding::PathRequester>("PathRequester");
}

} // namespace Tamsel::Brovan::Modules::Pathfinding
