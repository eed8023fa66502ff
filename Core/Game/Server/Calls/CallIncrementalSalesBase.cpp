/*
 * Resolves the incremental-sale store and, on an OK reply, clears local sales if the server
 * reports none left.
 */
#include "Core/Game/Server/Calls/CallIncrementalSalesBase.h"

#include <string>
#include <vector>
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallIncrementalSalesBase::Inject(Platform::DI::DiContainer& container) {
    CallProfileBase::Inject(container);
    incrementalSales = &container.Resolve<Game::Base::Warehouses::IWarehouse<Game::Base::System::IIncrementalSale>>();
}

void CallIncrementalSalesBase::OnTerminatedOk() {
    // False unless the reply sets it, so a reply without the flag leaves the model and the store
    // as they are.
    if (noIncrementalSales) {
        // The ids first: removing while walking the model's map would skip entries.
        const std::vector<std::string> ids = dynamicData->IncrementalSales();
        for (const std::string& id : ids) dynamicData->RemoveIncrementalSale(id);
        incrementalSales->Clear();
    }
    CallProfileBase::OnTerminatedOk();
}

} // namespace Tamsel::Core
