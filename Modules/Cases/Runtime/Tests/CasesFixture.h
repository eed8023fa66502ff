/*
 * Sets up the cases module for tests, over rows kept in maps and a logger that stores its lines.
 * One Rows object is bound under both data interfaces, so the case system and the loading code
 * read the same data. A test adds its rows first and then asks System() for a case.
 */
#pragma once

#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"
#include "Modules/Cases/Runtime/Primary/CaseSystem.h"
#include "Modules/Cases/Runtime/Primary/CasesInstaller.h"
#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Modules/Cases/Runtime/Secondary/ICaseStaticModelsService.h"
#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"
#include "Platform/DI/DiContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases::Tests {

// Case and clue rows held in memory.
class Rows : public ICasesStaticDataService, public ICaseStaticModelsService {
public:
    // Passing false for withClueRows lets a case name clues that have no row. The returned row is
    // the stored one, so a test can still alter it, for example to set another Controller.
    std::shared_ptr<CaseStaticModel> AddCase(const std::string& id, std::vector<std::string> clues, int phaseClues,
                                             bool withClueRows = true) {
        auto row = std::make_shared<CaseStaticModel>();
        row->Id = id;
        row->type = eTYPE::SPECIAL;
        row->Controller = "special";
        row->Clues = clues;
        row->FirstPhaseCluesCount = phaseClues;
        cases[id] = row;
        if (withClueRows)
            for (const std::string& clue : clues) AddClue(clue);
        return row;
    }
    void AddClue(const std::string& id) {
        auto row = std::make_shared<CaseElementStaticModel>();
        row->Id = id;
        // An id added again replaces its row, so several cases can list the same clues.
        clues[id] = row;
    }

    bool ExistsCase(const std::string& id) const override { return cases.contains(id); }
    bool ExistsClue(const std::string& id) const override { return clues.contains(id); }
    std::shared_ptr<const CaseStaticModel> GetCaseStaticModel(const std::string& id) const override {
        auto it = cases.find(id);
        return it == cases.end() ? nullptr : it->second;
    }
    std::shared_ptr<const CaseElementStaticModel> GetCaseElementStaticModel(const std::string& id) const override {
        auto it = clues.find(id);
        return it == clues.end() ? nullptr : it->second;
    }

    std::map<std::string, std::shared_ptr<CaseStaticModel>> cases;
    std::map<std::string, std::shared_ptr<CaseElementStaticModel>> clues;
};

// Keeps only the text of a report, copied out of the view; the rows or clues passed with it are
// dropped.
class RecordingLogger : public ICaseLogger {
public:
    void LogMessage(std::string_view text) override { lines.emplace_back(text); }
    void LogFields(std::string_view text, const FieldRows&) override { lines.emplace_back(text); }
    void LogClues(std::string_view text, const CaseElements&) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

// Clue ids "C0", "C1", ...
inline std::vector<std::string> ClueIds(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("C" + std::to_string(i));
    return ids;
}

// The module installed over in-memory rows.
struct CasesFixture {
    CasesFixture() {
        container.Bind<ICasesStaticDataService, ICaseStaticModelsService>().To<Rows>().FromInstance(rows);
        container.Bind<ICaseLogger>().FromInstance(logger);
        CasesInstaller().InstallBindings(container);
    }

    // The system is bound as a single instance, so LastError carries over from one call to the
    // next.
    CaseSystem& System() { return container.Resolve<CaseSystem>(); }

    // Declared before the container: members are destroyed in reverse order, so the bound
    // instances outlive it.
    Rows rows;
    RecordingLogger logger;
    Platform::DI::DiContainer container;
};

} // namespace Tamsel::Brovan::Cases::Tests
