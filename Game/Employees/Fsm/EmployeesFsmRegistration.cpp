/*
 * Registers the staff's action classes under string names, so that a machine graph can ask for one
 * by name. A name is tied to its class only by the pair on one line here. The lines don't depend
 * on each other, so their order carries no meaning.
 */
#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"

#include "Game/Employees/Fsm/DeliveryAssignOfficeToGo.h"
#include "Game/Employees/Fsm/DeliveryAssignStorageToGo.h"
#include "Game/Employees/Fsm/DeliveryClearAssociatedStorage.h"
#include "Game/Employees/Fsm/DeliveryGetDocumentsFromStorage.h"
#include "Game/Employees/Fsm/DeliveryGiveDocumentsToOffice.h"
#include "Game/Employees/Fsm/DeliveryHasStoredElements.h"
#include "Game/Employees/Fsm/DeliveryReturnDocumentsToStorages.h"
#include "Game/Employees/Fsm/DeliverySetBoothTrolleyActive.h"
#include "Game/Employees/Fsm/DeliveryShouldGoRetrieve.h"
#include "Game/Employees/Fsm/EmployeeMoveToAssociatedSlot.h"
#include "Game/Employees/Fsm/EmployeeTeleportToAssociatedSlot.h"
#include "Game/Employees/Fsm/LawyerCanStartJob.h"
#include "Game/Employees/Fsm/LawyerForceClientInOffice.h"
#include "Game/Employees/Fsm/LawyerGoToGreetClient.h"
#include "Game/Employees/Fsm/LawyerHasAssignedCase.h"
#include "Game/Employees/Fsm/LawyerProcessClient.h"
#include "Game/Employees/Fsm/LawyerRequestClientAnimation.h"
#include "Game/Employees/Fsm/LawyerRequestClientMoveToOffice.h"
#include "Game/Employees/Fsm/PartnerForceClientInMeetingRoom.h"
#include "Game/Employees/Fsm/PartnerGoToGreetClient.h"
#include "Game/Employees/Fsm/PartnerHasAssignedCase.h"
#include "Game/Employees/Fsm/PartnerMoveNextRestSlot.h"
#include "Game/Employees/Fsm/PartnerRequestClientAnimation.h"
#include "Game/Employees/Fsm/PartnerRequestClientMoveToMeetingRoom.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::Employees {

// Each literal equals the class's own name, but nothing ties the two together: renaming a class
// leaves the graph name as it was, while changing the literal breaks the graphs that still use the
// old one.
void RegisterEmployeesFsm() {
    using Platform::Fsm::ActionRegistry;
    ActionRegistry::Register<DeliveryAssignOfficeToGo>("DeliveryAssignOfficeToGo");
    ActionRegistry::Register<DeliveryAssignStorageToGo>("DeliveryAssignStorageToGo");
    ActionRegistry::Register<DeliveryClearAssociatedStorage>("DeliveryClearAssociatedStorage");
    ActionRegistry::Register<DeliveryGetDocumentsFromStorage>("DeliveryGetDocumentsFromStorage");
    ActionRegistry::Register<DeliveryGiveDocumentsToOffice>("DeliveryGiveDocumentsToOffice");
    ActionRegistry::Register<DeliveryHasStoredElements>("DeliveryHasStoredElements");
    ActionRegistry::Register<DeliveryReturnDocumentsToStorages>("DeliveryReturnDocumentsToStorages");
    ActionRegistry::Register<DeliverySetBoothTrolleyActive>("DeliverySetBoothTrolleyActive");
    ActionRegistry::Register<DeliveryShouldGoRetrieve>("DeliveryShouldGoRetrieve");
    // These two take the zone id from the employee's model and differ only in their base: one
    // walks to the slot, the other places the employee there.
    ActionRegistry::Register<EmployeeMoveToAssociatedSlot>("EmployeeMoveToAssociatedSlot");
    ActionRegistry::Register<EmployeeTeleportToAssociatedSlot>("EmployeeTeleportToAssociatedSlot");
    ActionRegistry::Register<LawyerCanStartJob>("LawyerCanStartJob");
    // Shares its OnEnter() with LawyerRequestClientMoveToOffice through LawyerPlaceClientBase; the
    // two differ only in Teleport(). The base has a pure virtual method, so it can't be created
    // and has no entry here.
    ActionRegistry::Register<LawyerForceClientInOffice>("LawyerForceClientInOffice");
    ActionRegistry::Register<LawyerGoToGreetClient>("LawyerGoToGreetClient");
    ActionRegistry::Register<LawyerHasAssignedCase>("LawyerHasAssignedCase");
    ActionRegistry::Register<LawyerProcessClient>("LawyerProcessClient");
    ActionRegistry::Register<LawyerRequestClientAnimation>("LawyerRequestClientAnimation");
    ActionRegistry::Register<LawyerRequestClientMoveToOffice>("LawyerRequestClientMoveToOffice");
    // Pairs with PartnerRequestClientMoveToMeetingRoom in the same way, over
    // PartnerPlaceClientBase.
    ActionRegistry::Register<PartnerForceClientInMeetingRoom>("PartnerForceClientInMeetingRoom");
    ActionRegistry::Register<PartnerGoToGreetClient>("PartnerGoToGreetClient");
    ActionRegistry::Register<PartnerHasAssignedCase>("PartnerHasAssignedCase");
    // Derives from the people's walking action rather than from the partner base, so its zone
    // comes from a graph parameter and not from the partner's model.
    ActionRegistry::Register<PartnerMoveNextRestSlot>("PartnerMoveNextRestSlot");
    ActionRegistry::Register<PartnerRequestClientAnimation>("PartnerRequestClientAnimation");
    ActionRegistry::Register<PartnerRequestClientMoveToMeetingRoom>("PartnerRequestClientMoveToMeetingRoom");
}

} // namespace Tamsel::Brovan::Game::Employees
