/*
 * Fetches the static model from the container and uses it to give a sale its in-app row.
 */
#include "BaseGame/Warehouses/SalesWarehouse.h"

namespace Tamsel::Game::Warehouses {

void SalesWarehouse::Inject(Platform::DI::DiContainer& container) {
    _gameStaticModel = &container.Resolve<Core::Game::Base::Model::IGameStaticModel>();
}

bool SalesWarehouse::ResolveReferences(System::ISale& sale) {
    const std::string inAppId = sale.InAppId();
    if (inAppId.empty()) return true;
    std::shared_ptr<Core::Game::Base::Model::InAppStaticModel> row =
        _gameStaticModel ? _gameStaticModel->GetInApp(inAppId) : nullptr;
    // Returns before SetInApp, so a failed lookup leaves whatever row the sale already had.
    if (!row) return false;
    sale.SetInApp(std::move(row));
    return true;
}

} // namespace Tamsel::Game::Warehouses
