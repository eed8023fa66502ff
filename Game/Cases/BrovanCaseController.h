#pragma once

#include "Game/Cases/BrovanCasePersistentModel.h"
#include "Game/Cases/Ports/ICaseClient.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::Game::Cases {

// A case of the game with the person who brings it. Made with both by BrovanCasesSystem.
class BrovanCaseController {
public:
    static constexpr std::string_view DISPOSE_EVENT = "DISPOSE";

    BrovanCaseController(std::unique_ptr<Brovan::Cases::CaseController> caseController,
                         std::unique_ptr<ICaseClient> client)
        : Case(std::move(caseController)), Client(std::move(client)) {}
    virtual ~BrovanCaseController() = default;
    BrovanCaseController(const BrovanCaseController&) = delete;
    BrovanCaseController& operator=(const BrovanCaseController&) = delete;

    Brovan::Cases::CaseModel& Model() const { return *Case->Model(); }
    virtual bool CanGoToTrial() const = 0;
    virtual float MinProgressToTrial() const = 0;

    void Initialize() {}
    // Drops the case's listener and sends the client off through its machine.
    void Dispose();
    // The case's state, then the client's; the client is then put in the world (once).
    void LoadPersistentData(const BrovanCasePersistentModel& record);
    BrovanCasePersistentModel GeneratePersistentData() const;

    bool CanInvestigateElement() const { return !Model().UnInvestigatedElements().empty(); }
    std::shared_ptr<Brovan::Cases::CaseElementModel> InvestigateElement() { return Case->Investigate(); }
    std::shared_ptr<Brovan::Cases::CaseElementModel> InvestigateElement(const std::string& clueId) {
        return Case->Investigate(clueId);
    }
    double GetProfits() const { return Model().Prize; }
    double GetPrestigePoints() const { return Model().Experience; }

    // Never null: a game case is made only with its case.
    std::unique_ptr<Brovan::Cases::CaseController> Case;
    // Null once disposed.
    std::unique_ptr<ICaseClient> Client;
};

} // namespace Tamsel::Brovan::Game::Cases
