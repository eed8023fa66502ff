#pragma once

#include <functional>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Employees {

enum class eAssignStorageToGoResult { SUCCESS = 0, NO_MORE_TO_RETRIEVE = 1, IS_FULL = 2 };
enum class eAssignOfficeResult { EMPTY = 0, SUCCESS = 1, ERROR = 2 };
enum class eGetDocumentsResult { SUCCESS = 0, IS_FULL = 1, STORAGE_NOT_FOUND = 2 };

// What the delivery worker's machine asks of the worker: where to go for documents, taking and handing them
// over, and the booth's trolley. The delivery worker implements it.
class IDeliveryWorker {
public:
    virtual ~IDeliveryWorker() = default;
    // The storage room a trip would go to next, without making it the target.
    virtual Tamsel::Zones::ZoneController* GetStorageToGo() const = 0;
    // Only these two set the target.
    virtual eAssignStorageToGoResult AssignStorageToGo() = 0;
    virtual eAssignOfficeResult AssignOfficeToGo() = 0;
    // The current target: a storage room, an office, or none.
    virtual Tamsel::Zones::ZoneController* ZoneToGo() const = 0;
    virtual void StartAnimationGetDocumentsFromStorage(std::function<void(eGetDocumentsResult)> onComplete) = 0;
    // The machine hears "DELIVERY_FINISHED" once the hand-over has run.
    virtual void StartAnimationGiveDocumentsToOffice() = 0;
    virtual bool HasStoredDocuments() const = 0;
    virtual void ReturnDocumentsToStorages() = 0;
    virtual void ClearAssociatedStorage() = 0;
    virtual void SetDeliveryBoothTrolleyActive(bool active) = 0;
};

} // namespace Tamsel::Brovan::Game::Employees
