#pragma once

#include "Modules/Cases/Runtime/Tests/CasesFixture.h"
#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceInstaller.h"
#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Primary/TrialInstaller.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialEventListener.h"
#include "Modules/Trial/Runtime/Secondary/ITrialMainUIService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialPlayerUIService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Platform/Common/ValueText.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Trial::Tests {

using Platform::Routines::Routine;

// Every port call in order, with the game time of its first occurrence; a hook may run at a named call.
struct Trace {
    std::vector<std::string> lines;
    std::map<std::string, double> firstAt;
    std::map<std::string, std::function<void()>> hooks;
    const Platform::Engine::World* world = nullptr;

    void operator()(const std::string& line) {
        lines.push_back(line);
        firstAt.try_emplace(line, world->time().time());
        if (auto hook = hooks.find(line); hook != hooks.end()) hook->second();
    }
    bool Has(const std::string& line) const { return firstAt.contains(line); }
};

// Defined out of line: clang 14 cannot emit an inline coroutine with the sanitizers on.
Routine OneFrame();

// Each line and dialog takes a frame, as the game's do when the player taps through at once.
struct RecordingDialog : ITrialDialogService {
    explicit RecordingDialog(Trace& trace) : trace(trace) {}
    void Initialize() override { trace("dialog Initialize"); }
    void Dispose() override { trace("dialog Dispose"); }
    Routine SayProsecutor(std::string prosecutor, std::string text) override {
        trace("SayProsecutor " + prosecutor + " " + text);
        return OneFrame();
    }
    Routine SayLawyer(std::string expression, std::string text, bool sayObjection, bool isValid,
                      bool isWitness) override {
        trace("SayLawyer " + expression + " " + text + (sayObjection ? " objection" : "") +
              (isValid ? " valid" : " invalid") + (isWitness ? " witness" : ""));
        return OneFrame();
    }
    Routine ShowDialogFromFile(std::string filename) override {
        trace("ShowDialogFromFile " + filename);
        return OneFrame();
    }
    Routine PlayRandomIntroDialog(std::shared_ptr<const Cases::CaseStaticModel> row) override {
        trace("PlayRandomIntroDialog " + row->Id);
        return OneFrame();
    }
    Trace& trace;
};

// The header, taking the game's 1 s per turn display and 2 s per verdict unless told otherwise.
struct RecordingMainUI : ITrialMainUIService {
    explicit RecordingMainUI(Trace& trace) : trace(trace) {}
    float SetTurns(std::int32_t actual, std::int32_t max) override {
        trace("SetTurns " + std::to_string(actual) + "/" + std::to_string(max));
        return turnSeconds;
    }
    float SetActualVeredict(float counter) override {
        verdicts.push_back(counter);
        trace("SetActualVeredict " + Platform::ValueText(counter));
        return verdictSeconds;
    }
    void OnTurnsStart() override { trace("OnTurnsStart"); }
    Trace& trace;
    float turnSeconds = 1.0f;
    float verdictSeconds = 2.0f;
    std::vector<float> verdicts;
};

// The court, taking the game's 0.5 s per staging call unless told otherwise.
struct RecordingStage : ITrialTheatreService {
    explicit RecordingStage(Trace& trace) : trace(trace) {}
    void Initialize(ITrialCreationData&) override { trace("theatre Initialize"); }
    void SetCharactersReady() override { trace("SetCharactersReady"); }
    void OnTrialStarted() override { trace("theatre OnTrialStarted"); }
    void MakeCharactersLeave() override { trace("MakeCharactersLeave"); }
    float ProsecutorLaunchClue() override { return Stage("ProsecutorLaunchClue"); }
    float ProsecutorLaunchWitness() override { return Stage("ProsecutorLaunchWitness"); }
    float ProsecutorPass() override { return Stage("ProsecutorPass"); }
    float LawyerLaunchClue() override { return Stage("LawyerLaunchClue"); }
    float LawyerLaunchWitnessClues() override { return Stage("LawyerLaunchWitnessClues"); }
    float LawyerPass() override { return Stage("LawyerPass"); }
    float LawyerOk() override { return Stage("LawyerOk"); }
    float LawyerFail() override { return Stage("LawyerFail"); }
    float JudgeSay() override { return Stage("JudgeSay"); }
    float Stage(const std::string& call) {
        trace(call);
        return seconds;
    }
    Trace& trace;
    float seconds = 0.5f;
};

struct RecordingListener : ITrialEventListener {
    explicit RecordingListener(Trace& trace) : trace(trace) {}
    void OnTrialStarted(const Cases::CaseModel& model) override { trace("OnTrialStarted " + model.Id()); }
    void OnTurnStarted() override { trace("OnTurnStarted"); }
    void OnTurnEnded() override { trace("OnTurnEnded"); }
    void OnTrialEnded(const Cases::CaseModel& model, bool won) override {
        trace("OnTrialEnded " + model.Id() + (won ? " won" : " lost"));
    }
    Trace& trace;
};

// Answers from a script, one answer a turn, as the argument menu does (a chosen clue is marked used by the
// lawyer first): "=" the prosecutor's clue, "x" another clue not used yet, "-" a pass, else that clue's id.
// While `hold` is set it keeps the selection and answers nothing.
struct ScriptedPlayer : ITrialPlayerUIService {
    explicit ScriptedPlayer(Trace& trace) : trace(trace) {}

    void SelectDefenseForPass(Cases::CaseController& trialCase, ITrialPlayerSelection& selection) override {
        trace("SelectDefenseForPass");
        Answer(trialCase, "", selection);
    }
    void SelectDefenseForClue(Cases::CaseController& trialCase, std::shared_ptr<Cases::CaseElementModel> clue,
                              ITrialPlayerSelection& selection) override {
        trace("SelectDefenseForClue " + clue->Id());
        Answer(trialCase, clue->Id(), selection);
    }
    void ShowVeredict(ITrialCreationData&, float counter) override {
        trace("ShowVeredict " + Platform::ValueText(counter));
    }

    void Answer(Cases::CaseController& trialCase, const std::string& prosecutorClue, ITrialPlayerSelection& selection) {
        pending = &selection;
        if (hold) return;
        const std::string answer = next < answers.size() ? answers[next++] : "-";
        std::shared_ptr<Cases::CaseElementModel> chosen;
        for (const auto& [id, clue] : trialCase.Model()->AllLawyerElements)
            if (!clue->UsedByLawyer && (answer == "="   ? id == prosecutorClue
                                        : answer == "x" ? id != prosecutorClue
                                                        : id == answer))
                chosen = clue; // "x" takes the last, away from the clues still to come
        if (!chosen) {
            selection.SelectPass();
            return;
        }
        chosen->SetUsedByLawyer(true);
        selection.SelectClue(chosen);
    }

    Trace& trace;
    std::vector<std::string> answers;
    std::size_t next = 0;
    bool hold = false;
    ITrialPlayerSelection* pending = nullptr;
};

// The room that hosts a case.
struct Host : ITrialCreationData {
    explicit Host(Cases::CaseController& trialCase) : trialCase(&trialCase) {}
    Cases::CaseController* GetCaseController() override { return trialCase; }
    void EndTrial(bool) override {}
    void SetUpTrialCharacters() override {}
    std::string GetClientIcon() override { return "portrait"; }
    Cases::CaseController* trialCase;
};

// A trial module on the real frame loop and routine runner, with cases made by the cases module.
struct TrialFixture {
    TrialFixture() {
        trace.world = &world;
        runnerTemplate.AddComponent<Kernel::Tasking::TaskService>();
        runnerTemplate.SetActive(false);
        Kernel::Tasking::TaskServiceInstaller(runnerTemplate).InstallBindings(container);
        TrialInstaller().InstallBindings(container);
    }
    // Stops a trial still running while its ports live.
    ~TrialFixture() { container.Dispose(); }

    void BindRecordingPorts() {
        container.Bind<ITrialDialogService>().FromInstance(dialog);
        container.Bind<ITrialMainUIService>().FromInstance(mainUI);
        container.Bind<ITrialPlayerUIService>().FromInstance(player);
        container.Bind<ITrialTheatreService>().FromInstance(stage);
        container.Bind<ITrialEventListener>().FromInstance(listener);
    }

    // A case of `clues` clues "<prefix>0", "<prefix>1", ... whose first trial has `phaseClues` turns.
    Cases::CaseController& MakeCase(const std::string& id, int clueCount, int phaseClues,
                                    Cases::eTRIAL_PHASE phase = Cases::eTRIAL_PHASE::FIRST,
                                    const std::string& cluePrefix = "C") {
        std::vector<std::string> ids;
        for (int i = 0; i < clueCount; ++i) ids.push_back(cluePrefix + std::to_string(i));
        auto row = cases.rows.AddCase(id, ids, phaseClues);
        row->prosecutorVisualId = 2;
        row->BreakDialog = "break1";
        row->EndDialog = "end1";
        row->StartDialogs = {"intro1", "intro2"};
        caseControllers.push_back(cases.System().CreateCase(id));
        Cases::CaseController& made = *caseControllers.back();
        made.SetPhase(phase);
        return made;
    }
    std::shared_ptr<Cases::CaseStaticModel> RowOf(const std::string& id) { return cases.rows.cases.at(id); }

    TrialSystem& System() { return container.Resolve<TrialSystem>(); }
    // Starts the trial and steps the frames until its verdict is shown.
    bool PlayToVerdict(Host& host, int maxFrames = 20000) {
        const std::size_t shown = Count("ShowVeredict");
        System().StartTrialFromCase(host);
        return world.RunUntil([&] { return Count("ShowVeredict") > shown; }, maxFrames);
    }
    std::size_t Count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const std::string& line : trace.lines) n += line.rfind(prefix, 0) == 0;
        return n;
    }

    Platform::Engine::World world;
    Platform::Engine::SceneObject& runnerTemplate = world.CreateObject("TaskServiceRunner");
    Platform::DI::DiContainer container;
    Cases::Tests::CasesFixture cases;
    std::vector<std::unique_ptr<Cases::CaseController>> caseControllers;
    Trace trace;
    RecordingDialog dialog{trace};
    RecordingMainUI mainUI{trace};
    ScriptedPlayer player{trace};
    RecordingStage stage{trace};
    RecordingListener listener{trace};
};

} // namespace Tamsel::Brovan::Trial::Tests
