#pragma once

#include "Core/Game/Base/System/IIncrementalSale.h"

#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's incremental sale: its record only.
class IncrementalSale : public IIncrementalSale {
public:
    // Makes incremental sales, associated by their caller.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::shared_ptr<IIncrementalSale> Create() { return std::make_shared<IncrementalSale>(); }
    };

    void AssociateWith(std::shared_ptr<Model::IncrementalSaleDynamicModel> record) override {
        data = std::move(record);
    }
    const std::shared_ptr<Model::IncrementalSaleDynamicModel>& Data() const override { return data; }

private:
    std::shared_ptr<Model::IncrementalSaleDynamicModel> data;
};

} // namespace Tamsel::Core::Game::Base::System
