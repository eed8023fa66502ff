#pragma once

namespace Tamsel::Core::InApp {

// The timed sales of the rule framework. PLACEHOLDER: only the store's rebuild, which the start-up steps
// use; the purchase and refresh of sales come with the sales system.
class ISalesSystem {
public:
    virtual ~ISalesSystem() = default;
    // Rebuilds the sales store from the dynamic game model.
    virtual void RefreshWarehouses() = 0;
};

} // namespace Tamsel::Core::InApp
