#pragma once

#include <string_view>

namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::People {

class BrovanPeopleModel;

// The zone a person belongs to, mirrored in its model and in its machines' "AssociatedZoneId".
class PeopleAssociatedZoneSubController {
public:
    static constexpr std::string_view ASSOCIATED_ZONE_ID = "AssociatedZoneId";
    static constexpr std::string_view ASSOCIATED_TO_ZONE = "ASSOCIATED_TO_ZONE";

    // The model and the machine come when the person is spawned.
    void Initialize(BrovanPeopleModel* peopleModel, Tamsel::Fsm::IFsm* peopleFsm);
    // Replaces an earlier zone without freeing it; a null zone is ignored.
    void AssociateZone(Tamsel::Zones::ZoneController* zone);
    // Clears the model and the root machine only (sub-machines keep the old id); no event.
    void FreeZone();
    void Dispose();
    // Forgets the zone without touching anything (the zones are going).
    void Release() { associatedZone = nullptr; }

    bool HasZone() const { return associatedZone != nullptr; }
    Tamsel::Zones::ZoneController* AssociatedZone() const { return associatedZone; }

private:
    BrovanPeopleModel* model = nullptr;
    Tamsel::Fsm::IFsm* fsm = nullptr;
    Tamsel::Zones::ZoneController* associatedZone = nullptr;
};

} // namespace Tamsel::Brovan::People
