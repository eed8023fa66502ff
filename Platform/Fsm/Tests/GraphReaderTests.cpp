/*
 * Tests how graph text becomes a Graph: what the reader refuses and in which words, and which
 * short forms and comments it accepts. The texts are written inline and read under the name
 * T.json, so an expected error can be given in full with its place. A refused text gives no graph
 * and one error line per fault. The accepted one is also run in a Machine, where the journal shows
 * what its actions were given.
 */
#include "Platform/Fsm/GraphReader.h"

#include "Platform/Fsm/Machine.h"
#include "Platform/Fsm/Tests/ProbeActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Fsm::GraphReader;
using Platform::Fsm::Machine;

class GraphReaderTest : public ::testing::Test {
protected:
    // Without this, graphs that name the probe actions would fail as unknown actions and not for
    // the fault a case is about.
    GraphReaderTest() { Platform::Fsm::Testing::RegisterProbeActions(); }
};

TEST_F(GraphReaderTest, RefusesAFaultyGraphNamingTheFileAndThePlace) {
    struct Case {
        const char* what;
        const char* text;
        const char* error; // the whole line after "T.json: "
    };
    // A place follows the members down from the top of the file. An action in a list is given by
    // its index, as in "actions[0]", while one that stands alone has no index and is told by its
    // name, as in "actions (Wait)". For the JSON error the position is counted from 1: the third
    // line has four spaces, "A" in columns 5 to 7, the colon in 8, a space in 9, the brace in 10
    // and the stray comma in 11.
    const Case cases[] = {
        {"bad JSON", "{\n  \"states\": {\n    \"A\": {,}\n  }\n}", "parse error at line 3, column 11"},
        {"not an object", "[1]", "a graph is a JSON object, found an array"},
        {"no states", "{}", "states: missing: a graph needs at least one state"},
        {"empty states", R"({"states": {"//": "only a comment"}})", "states: a graph needs at least one state"},
        {"unknown member", R"({"states": {"A": {}}, "varibles": {}})", "varibles: unknown member"},
        {"unknown state member", R"({"states": {"A": {"acitons": []}}})", "states.A.acitons: unknown member"},
        {"unknown action", R"({"states": {"A": {"actions": [{"action": "Wiat", "seconds": 1}]}}})",
         "states.A.actions[0]: unknown action \"Wiat\""},
        {"action without a name", R"({"states": {"A": {"actions": [{"seconds": 1}]}}})",
         "states.A.actions[0]: expected an action"},
        {"transition to a missing state", R"({"states": {"A": {"on": {"GO": "B"}}}})",
         "states.A.on.GO: no state named \"B\""},
        {"next to a missing state", R"({"states": {"A": {"next": "B"}}})", "states.A.next: no state named \"B\""},
        {"next and FINISHED", R"({"states": {"A": {"next": "A", "on": {"FINISHED": "A"}}}})",
         "states.A.next: the state has an \"on\" transition for \"FINISHED\" as well"},
        {"global to a missing state", R"({"global": {"DISPOSE": "Gone"}, "states": {"A": {}}})",
         "global.DISPOSE: no state named \"Gone\""},
        {"missing start", R"({"start": "B", "states": {"A": {}}})", "start: no state named \"B\""},
        {"bad variable type", R"({"variables": {"Id": "integer"}, "states": {"A": {}}})",
         "variables.Id: unknown type \"integer\""},
        {"bad variable value", R"({"variables": {"Id": {"type": "int", "value": 1.5}}, "states": {"A": {}}})",
         "variables.Id.value: expected a whole number within 32 bits, found a number"},
        {"bad array item", R"({"variables": {"L": {"type": "vector3[]", "value": [[1, 2]]}}, "states": {"A": {}}})",
         "variables.L.value: item 0: expected [x, y, z]"},
        {"missing parameter", R"({"states": {"A": {"actions": "Wait"}}})",
         "states.A.actions (Wait).seconds: missing (type float)"},
        {"unknown parameter", R"({"states": {"A": {"actions": {"action": "Wait", "seconds": 1, "second": 2}}}})",
         "states.A.actions (Wait).second: unknown parameter of Wait"},
        {"wrong value type", R"({"states": {"A": {"actions": {"action": "Wait", "seconds": "1"}}}})",
         "states.A.actions (Wait).seconds: expected a number within the range of a float, found a string"},
        {"unknown variable", R"({"states": {"A": {"actions": {"action": "Wait", "seconds": "$Delay"}}}})",
         "states.A.actions (Wait).seconds: no variable named \"Delay\""},
        {"variable of another type",
         R"({"variables": {"Delay": "int"}, "states": {"A": {"actions": {"action": "Wait", "seconds": "$Delay"}}}})",
         "states.A.actions (Wait).seconds: the variable \"Delay\" is of type int, the parameter takes float"},
        {"result into a plain value", R"({"states": {"A": {"actions": {"action": "Increment", "into": 3}}}})",
         "states.A.actions (Increment).into: names the variable the result goes to"},
        {"variable where a plain value is needed",
         R"({"variables": {"L": "string"}, "states": {"A": {"actions": {"action": "Probe", "label": "$L"}}}})",
         "states.A.actions (Probe).label: takes a plain value here, not a variable"},
        {"empty event", R"({"states": {"A": {"actions": {"action": "Wait", "seconds": 1, "event": ""}}}})",
         "states.A.actions (Wait).event: an event needs a name"},
        {"unknown choice", R"({"states": {"A": {"actions": {"action": "Pick", "method": "Shortest"}}}})",
         "states.A.actions (Pick).method: \"Shortest\" is none of \"Random\", \"First\", \"ShortestQueue\""},
        {"bad machine setting", R"({"machine": {"class": ["A"]}, "states": {"A": {}}})",
         "machine.class: expected a string, a bool or a number, found an array"},
    };
    for (const Case& c : cases) {
        // The checks below do not end the loop, so several cases can fail in one run; the trace
        // tells which.
        SCOPED_TRACE(c.what);
        GraphReader::Result result = GraphReader::Read(c.text, "T.json");
        EXPECT_EQ(result.graph, nullptr);
        // A search and not a comparison, so a case still holds when the reader reports further
        // faults before or after the expected one.
        EXPECT_NE(result.error.find(std::string("T.json: ") + c.error), std::string::npos) << result.error;
    }
}

TEST_F(GraphReaderTest, ReportsEveryFaultOfAFileOnALineOfItsOwn) {
    GraphReader::Result result = GraphReader::Read(
        R"({"states": {"A": {"actions": ["Nope", {"action": "Wait"}], "on": {"GO": "Z"}}}})", "T.json");
    // The order of the lines is checked too: the transition's fault comes before those of the
    // actions, although the text has the actions first. The refused "Nope" keeps its index 0, so
    // the Wait after it is reported as 1, its place in the file. Lines are separated by a line
    // break, with none after the last.
    EXPECT_EQ(result.error, "T.json: states.A.on.GO: no state named \"Z\"\n"
                            "T.json: states.A.actions[0]: unknown action \"Nope\"\n"
                            "T.json: states.A.actions[1] (Wait).seconds: missing (type float)");
}

TEST_F(GraphReaderTest, AcceptsCommentsShortFormsAndDefaults) {
    // Members whose name begins with "//" are tried at every level here: in the graph, among the
    // variables, in a state and in an action. The text gives no "start", names the Latch action by
    // a bare string, and lets Wait take its seconds from a variable.
    GraphReader::Result result = GraphReader::Read(R"({
        // a line comment
        "//": "a comment member", "// another": 1,
        /* a block comment */
        "variables": {"Delay": {"type": "float", "value": 2}, "//Delay": "about it"},
        "states": {
            "First": {"actions": "Latch", "next": "Second", "//": "the start, being first"},
            "Second": {"actions": [{"action": "Wait", "seconds": "$Delay", "//": "realTime left out"},
                                   {"action": "Pick", "method": "ShortestQueue"}]}
        }
    })",
                                                   "T.json");
    // Ends the test on a refusal, since the graph is dereferenced next.
    ASSERT_NE(result.graph, nullptr) << result.error;
    const auto& graph = *result.graph;
    // With no "start" given, the first state of the file, index 0, is the start state.
    EXPECT_EQ(graph.startState(), 0);
    // "next" is kept as a transition for FINISHED, here from state 0 to state 1.
    EXPECT_EQ(graph.FindTransition(0, "FINISHED"), 1);
    // One variable and not two: "//Delay" is a comment.
    ASSERT_EQ(graph.variables().size(), 1u);
    ASSERT_EQ(graph.states()[1].actions.size(), 2u);
    EXPECT_EQ(graph.states()[1].actions[0].place, "states.Second.actions[0] (Wait)");
    // The states are kept in the order of the file, not sorted.
    Machine machine(result.graph);
    EXPECT_EQ(machine.graph().states()[0].name, "First");
    // A choice gives the member of its name, or the default when left out.
    Platform::Fsm::Testing::Journal().clear();
    machine.Enable();
    // Enable enters nothing by itself; this update enters "First", which then stays until its
    // latch is finished.
    machine.Update();
    // Called from outside the machine, so FINISHED is handled before this returns and no further
    // update is needed to reach "Second".
    Platform::Fsm::Testing::Latch::Latest()->Finish();
    EXPECT_EQ(machine.currentStateName(), "Second");
    // The exit of "First" comes before the entries of "Second", where Wait writes no line and Pick
    // writes the choices it was given.
    EXPECT_EQ(Platform::Fsm::Testing::Journal(), (std::vector<std::string>{"enter:latch", "exit:latch", "picked:2,1"}));
}

} // namespace
