#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneStaticModel.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones::Testing {

// An office of one procedure type at level 1, its duration and reward per level set by the test, with the
// procedure, client and documents the test gives it; the clients it was given back are counted.
class FakeOfficeRoom : public IOfficeRoom {
public:
    explicit FakeOfficeRoom(std::string zoneId = "OFFICE_A", std::string procedureType = "TRAFFIC")
        : row(MakeRow(std::move(procedureType))), model(std::move(zoneId), row) {
        model.level = 1;
    }

    const BrovanZoneModel& OfficeModel() const override { return model; }
    const std::string& ProcedureType() const override { return row->procedureType; }
    const Procedures::ProcedureModel* CurrentProcedure() const override { return procedure; }
    IZoneClient* Client() const override { return client; }
    void AssociateClient(IZoneClient& value) override {
        client = &value;
        ++associations;
    }
    const std::map<std::string, std::int32_t>& StoredDocuments() const override { return stored; }

    std::shared_ptr<BrovanZoneStaticModel> row;
    BrovanZoneModel model;
    const Procedures::ProcedureModel* procedure = nullptr;
    IZoneClient* client = nullptr;
    std::map<std::string, std::int32_t> stored;
    int associations = 0;

private:
    static std::shared_ptr<BrovanZoneStaticModel> MakeRow(std::string procedureType) {
        auto made = std::make_shared<BrovanZoneStaticModel>();
        made->id = "OFFICE";
        made->controllerType = "OfficeRoom";
        made->procedureType = std::move(procedureType);
        made->jobDuration = {10.0f, 8.0f};
        made->procedureRewardAmount = {100.0f, 150.0f};
        return made;
    }
};

// A client of a procedure type that counts how often it was made to leave.
class FakeZoneClient : public IZoneClient {
public:
    explicit FakeZoneClient(std::string type) : type(std::move(type)) {}
    const std::string& ProcedureType() const override { return type; }
    void DeassociateAndDispose() override { ++disposed; }

    std::string type;
    int disposed = 0;
};

} // namespace Tamsel::Brovan::Zones::Testing
