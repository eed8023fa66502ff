#pragma once

namespace Tamsel::Core::InApp {

// The timed sales of the rule framework. PLACEHOLDER: only the store's rebuild and the initialisation, which
// the start-up steps use; the purchase and refresh of sales come with the sales system.
class ISalesSystem {
public:
    virtual ~ISalesSystem() = default;
    // Rebuilds the sales store from the dynamic game model.
    virtual void RefreshWarehouses() = 0;
    // Once the store layer has started (after the in-app purchases).
    virtual void Initialize() = 0;
};

} // namespace Tamsel::Core::InApp
