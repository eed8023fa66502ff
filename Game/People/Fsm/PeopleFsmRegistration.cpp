#include "Game/People/Fsm/PeopleFsmRegistration.h"

#include "Game/People/Fsm/ClientFsm.h"
#include "Game/People/Fsm/ClientGoToSubState.h"
#include "Game/People/Fsm/CourtPeopleFsm.h"
#include "Game/People/Fsm/DeliveryFsm.h"
#include "Game/People/Fsm/DeliveryGoToSubState.h"
#include "Game/People/Fsm/DetectiveFsm.h"
#include "Game/People/Fsm/DetectiveGoToSubState.h"
#include "Game/People/Fsm/InternFsm.h"
#include "Game/People/Fsm/InternGoToSubState.h"
#include "Game/People/Fsm/LawyerFsm.h"
#include "Game/People/Fsm/LawyerGoToSubState.h"
#include "Game/People/Fsm/ManagerFsm.h"
#include "Game/People/Fsm/ManagerGoToSubState.h"
#include "Game/People/Fsm/ManufacturerFsm.h"
#include "Game/People/Fsm/ManufacturerGoToSubState.h"
#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/PartnerGoToSubState.h"
#include "Game/People/Fsm/PeopleReturnToParentState.h"
#include "Game/People/Fsm/ReceptionistFsm.h"
#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/People/Fsm/SpecialClientGoToSubState.h"
#include "packages/fsm/Runtime/FsmTemplates.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::People {

void RegisterPeopleFsm() {
    using ::Tamsel::Fsm::FsmTemplates;
    using Platform::Fsm::ActionRegistry;
    FsmTemplates::RegisterMachineClass<ClientFsm>("ClientFsm");
    FsmTemplates::RegisterMachineClass<SpecialClientFsm>("SpecialClientFsm");
    FsmTemplates::RegisterMachineClass<ReceptionistFsm>("ReceptionistFsm");
    FsmTemplates::RegisterMachineClass<ManufacturerFsm>("ManufacturerFsm");
    FsmTemplates::RegisterMachineClass<DetectiveFsm>("DetectiveFsm");
    FsmTemplates::RegisterMachineClass<InternFsm>("InternFsm");
    FsmTemplates::RegisterMachineClass<ManagerFsm>("ManagerFsm");
    FsmTemplates::RegisterMachineClass<CourtPeopleFsm>("CourtPeopleFsm");
    FsmTemplates::RegisterMachineClass<DeliveryFsm>("DeliveryFsm");
    FsmTemplates::RegisterMachineClass<LawyerFsm>("LawyerFsm");
    FsmTemplates::RegisterMachineClass<PartnerFsm>("PartnerFsm");
    ActionRegistry::Register<ClientGoToSubState>("ClientGoToSubState");
    ActionRegistry::Register<SpecialClientGoToSubState>("SpecialClientGoToSubState");
    ActionRegistry::Register<ManufacturerGoToSubState>("ManufacturerGoToSubState");
    ActionRegistry::Register<DetectiveGoToSubState>("DetectiveGoToSubState");
    ActionRegistry::Register<InternGoToSubState>("InternGoToSubState");
    ActionRegistry::Register<ManagerGoToSubState>("ManagerGoToSubState");
    ActionRegistry::Register<DeliveryGoToSubState>("DeliveryGoToSubState");
    ActionRegistry::Register<LawyerGoToSubState>("LawyerGoToSubState");
    ActionRegistry::Register<PartnerGoToSubState>("PartnerGoToSubState");
    ActionRegistry::Register<PeopleReturnToParentState>("PeopleReturnToParentState");
}

} // namespace Tamsel::Brovan::Game::People
