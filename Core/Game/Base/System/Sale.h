#pragma once

#include "Core/Game/Base/System/ISale.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the rule framework's sale: its record and its in-app row.
class Sale : public ISale {
public:
    // Makes sales, associated by their caller.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::shared_ptr<ISale> Create() { return std::make_shared<Sale>(); }
    };

    void AssociateWith(std::shared_ptr<Model::SaleDynamicModel> record) override { data = std::move(record); }
    const std::shared_ptr<Model::SaleDynamicModel>& Data() const override { return data; }
    std::string InAppId() const override { return data ? data->in_app : std::string(); }
    const std::shared_ptr<Model::InAppStaticModel>& InApp() const override { return inApp; }
    void SetInApp(std::shared_ptr<Model::InAppStaticModel> row) override { inApp = std::move(row); }

private:
    std::shared_ptr<Model::SaleDynamicModel> data;
    std::shared_ptr<Model::InAppStaticModel> inApp;
};

} // namespace Tamsel::Core::Game::Base::System
