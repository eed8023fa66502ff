/*
 * Builds the link between the names written in people graphs and the C++ classes behind them.
 * RegisterPeopleFsm fills two registries: FsmTemplates takes the machine classes, and
 * ActionRegistry takes the actions that their states run. Each entry pairs a class, given as the
 * template argument, with its class name as a string. The actions that enter sub-states and the
 * zone actions come in between, followed by the rest of the people actions. The function takes no
 * person or controller, so none has to exist when it is called.
 */
#include "Game/People/Fsm/PeopleFsmRegistration.h"

#include "Game/People/Fsm/CheckFsmBool.h"
#include "Game/People/Fsm/ClientAssociateToOffice.h"
#include "Game/People/Fsm/ClientDispose.h"
#include "Game/People/Fsm/ClientEnterOfficeQueue.h"
#include "Game/People/Fsm/ClientFindAvailableOffice.h"
#include "Game/People/Fsm/ClientIsAssociatedToOffice.h"
#include "Game/People/Fsm/ClientMoveToOfficeHallEntry.h"
#include "Game/People/Fsm/ClientShowAngry.h"
#include "Game/People/Fsm/ClientShowOfficeAlert.h"
#include "Game/People/Fsm/ManagerMoveToRandomSlot.h"
#include "Game/People/Fsm/ManagerTeleportToRandomSlot.h"
#include "Game/People/Fsm/ManufacturerAddResource.h"
#include "Game/People/Fsm/ManufacturerCanGenerateElement.h"
#include "Game/People/Fsm/ManufacturerStartAssociatedZoneJob.h"
#include "Game/People/Fsm/PeopleAssociateToZone.h"
#include "Game/People/Fsm/PeopleCancelRequest.h"
#include "Game/People/Fsm/PeopleCompleteRequest.h"
#include "Game/People/Fsm/PeopleDispose.h"
#include "Game/People/Fsm/PeopleEnterOfficeQueue.h"
#include "Game/People/Fsm/PeopleEnterReceptionQueue.h"
#include "Game/People/Fsm/PeopleExitQueue.h"
#include "Game/People/Fsm/PeopleFinishCurrentJob.h"
#include "Game/People/Fsm/PeopleFreeAssociatedZone.h"
#include "Game/People/Fsm/PeopleFreeCurrentSlot.h"
#include "Game/People/Fsm/PeopleHasActiveRequest.h"
#include "Game/People/Fsm/PeopleIsWorkingOnJob.h"
#include "Game/People/Fsm/PeopleMoveToAssociatedZoneSlot.h"
#include "Game/People/Fsm/PeopleMoveToRequestedSlot.h"
#include "Game/People/Fsm/PeopleMoveToZoneSlot.h"
#include "Game/People/Fsm/PeoplePlayAnimation.h"
#include "Game/People/Fsm/PeoplePlayCurrentSlotAnimation.h"
#include "Game/People/Fsm/PeoplePlayRandomAnimation.h"
#include "Game/People/Fsm/PeoplePlayRequestedAnimation.h"
#include "Game/People/Fsm/PeopleSendEventToAssociatedZoneEmployee.h"
#include "Game/People/Fsm/PeopleSetAsReceptionBoothClient.h"
#include "Game/People/Fsm/PeopleStartAssociatedZoneJob.h"
#include "Game/People/Fsm/PeopleStartZoneJob.h"
#include "Game/People/Fsm/PeopleTeleportToAssociatedZoneSlot.h"
#include "Game/People/Fsm/PeopleTeleportToCurrentSlot.h"
#include "Game/People/Fsm/PeopleTeleportToRequestedSlot.h"
#include "Game/People/Fsm/PeopleTeleportToZoneSlot.h"
#include "Game/People/Fsm/PeopleTrySendEventToZone.h"
#include "Game/People/Fsm/ReceptionistMakeClientLeave.h"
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
#include "packages/zones/Runtime/Fsm/ZoneFsmActions.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::People {

// The compiler checks the template argument but not the string, so a misspelled name still builds.
// When a class is renamed, its string has to stay as it is, or the graphs that use the old name
// must change with it. A new machine or action needs both its include above and a line here.
void RegisterPeopleFsm() {
    using ::Tamsel::Fsm::FsmTemplates;
    using Platform::Fsm::ActionRegistry;
    // A machine built on PeopleFsm<T> accepts only the member names of its T as "_state", so the
    // class registered under a name also settles which sub-states its graph may stand for. Kinds
    // of people with different sub-states therefore need classes of their own.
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
    // Entering a sub-machine takes one action per enumeration, because PeopleGoToSubStateBase<T>
    // reads "subState" against the member names of a single T. Nine of the eleven machine classes
    // have such an action here; ReceptionistFsm and CourtPeopleFsm have none. The base passes the
    // member name to the person's root machine, so renaming an enumeration member also changes
    // which sub-machine is asked for.
    ActionRegistry::Register<ClientGoToSubState>("ClientGoToSubState");
    ActionRegistry::Register<SpecialClientGoToSubState>("SpecialClientGoToSubState");
    ActionRegistry::Register<ManufacturerGoToSubState>("ManufacturerGoToSubState");
    ActionRegistry::Register<DetectiveGoToSubState>("DetectiveGoToSubState");
    ActionRegistry::Register<InternGoToSubState>("InternGoToSubState");
    ActionRegistry::Register<ManagerGoToSubState>("ManagerGoToSubState");
    ActionRegistry::Register<DeliveryGoToSubState>("DeliveryGoToSubState");
    ActionRegistry::Register<LawyerGoToSubState>("LawyerGoToSubState");
    ActionRegistry::Register<PartnerGoToSubState>("PartnerGoToSubState");
    // The people graphs call the zone actions too, whichever installer made the zones registry.
    ::Tamsel::Zones::RegisterZoneFsmActions();
    // One registration serves for going back, where entering needs one for each enumeration.
    ActionRegistry::Register<PeopleReturnToParentState>("PeopleReturnToParentState");
    // From here to the end the names run in alphabetical order, as do their includes above, so a
    // missing entry shows up when the two lists are compared.
    ActionRegistry::Register<CheckFsmBool>("CheckFsmBool");
    ActionRegistry::Register<ClientAssociateToOffice>("ClientAssociateToOffice");
    ActionRegistry::Register<ClientDispose>("ClientDispose");
    ActionRegistry::Register<ClientEnterOfficeQueue>("ClientEnterOfficeQueue");
    ActionRegistry::Register<ClientFindAvailableOffice>("ClientFindAvailableOffice");
    ActionRegistry::Register<ClientIsAssociatedToOffice>("ClientIsAssociatedToOffice");
    ActionRegistry::Register<ClientMoveToOfficeHallEntry>("ClientMoveToOfficeHallEntry");
    ActionRegistry::Register<ClientShowAngry>("ClientShowAngry");
    ActionRegistry::Register<ClientShowOfficeAlert>("ClientShowOfficeAlert");
    ActionRegistry::Register<ManagerMoveToRandomSlot>("ManagerMoveToRandomSlot");
    ActionRegistry::Register<ManagerTeleportToRandomSlot>("ManagerTeleportToRandomSlot");
    ActionRegistry::Register<ManufacturerAddResource>("ManufacturerAddResource");
    ActionRegistry::Register<ManufacturerCanGenerateElement>("ManufacturerCanGenerateElement");
    ActionRegistry::Register<ManufacturerStartAssociatedZoneJob>("ManufacturerStartAssociatedZoneJob");
    ActionRegistry::Register<PeopleAssociateToZone>("PeopleAssociateToZone");
    ActionRegistry::Register<PeopleCancelRequest>("PeopleCancelRequest");
    ActionRegistry::Register<PeopleCompleteRequest>("PeopleCompleteRequest");
    ActionRegistry::Register<PeopleDispose>("PeopleDispose");
    ActionRegistry::Register<PeopleEnterOfficeQueue>("PeopleEnterOfficeQueue");
    ActionRegistry::Register<PeopleEnterReceptionQueue>("PeopleEnterReceptionQueue");
    ActionRegistry::Register<PeopleExitQueue>("PeopleExitQueue");
    ActionRegistry::Register<PeopleFinishCurrentJob>("PeopleFinishCurrentJob");
    ActionRegistry::Register<PeopleFreeAssociatedZone>("PeopleFreeAssociatedZone");
    // Freeing is a step of its own because PeopleGoToSlotBase only locks: sending the person to
    // another slot does not release the one locked before.
    ActionRegistry::Register<PeopleFreeCurrentSlot>("PeopleFreeCurrentSlot");
    // This action and the next ask a question about the person and send yesEvent or noEvent on
    // entry, so a graph can use them to choose its next transition.
    ActionRegistry::Register<PeopleHasActiveRequest>("PeopleHasActiveRequest");
    ActionRegistry::Register<PeopleIsWorkingOnJob>("PeopleIsWorkingOnJob");
    // These three walking actions share PeopleMoveToSlotBase and differ in where the slot comes
    // from: the person's own zone, the current move request, or a zone named by the graph. The
    // shared base finishes on entry, before the person arrives, so a state that must wait for the
    // arrival has to listen for the later navigation event.
    ActionRegistry::Register<PeopleMoveToAssociatedZoneSlot>("PeopleMoveToAssociatedZoneSlot");
    ActionRegistry::Register<PeopleMoveToRequestedSlot>("PeopleMoveToRequestedSlot");
    ActionRegistry::Register<PeopleMoveToZoneSlot>("PeopleMoveToZoneSlot");
    // The four animation actions share PeoplePlayAnimationBase, and each supplies its own source
    // for the name: the graph, the locked slot's view, a random draw or the current request. They
    // finish at once, so a state that waits for the end depends on finishEvent with
    // waitUntilFinish set.
    ActionRegistry::Register<PeoplePlayAnimation>("PeoplePlayAnimation");
    ActionRegistry::Register<PeoplePlayCurrentSlotAnimation>("PeoplePlayCurrentSlotAnimation");
    ActionRegistry::Register<PeoplePlayRandomAnimation>("PeoplePlayRandomAnimation");
    ActionRegistry::Register<PeoplePlayRequestedAnimation>("PeoplePlayRequestedAnimation");
    ActionRegistry::Register<PeopleSendEventToAssociatedZoneEmployee>("PeopleSendEventToAssociatedZoneEmployee");
    ActionRegistry::Register<PeopleSetAsReceptionBoothClient>("PeopleSetAsReceptionBoothClient");
    ActionRegistry::Register<PeopleStartAssociatedZoneJob>("PeopleStartAssociatedZoneJob");
    ActionRegistry::Register<PeopleStartZoneJob>("PeopleStartZoneJob");
    ActionRegistry::Register<PeopleTeleportToAssociatedZoneSlot>("PeopleTeleportToAssociatedZoneSlot");
    ActionRegistry::Register<PeopleTeleportToCurrentSlot>("PeopleTeleportToCurrentSlot");
    ActionRegistry::Register<PeopleTeleportToRequestedSlot>("PeopleTeleportToRequestedSlot");
    ActionRegistry::Register<PeopleTeleportToZoneSlot>("PeopleTeleportToZoneSlot");
    ActionRegistry::Register<PeopleTrySendEventToZone>("PeopleTrySendEventToZone");
    ActionRegistry::Register<ReceptionistMakeClientLeave>("ReceptionistMakeClientLeave");
}

} // namespace Tamsel::Brovan::Game::People
