/*
 * Parses a graph's JSON text and turns it into an immutable Graph, or into a list of faults.
 * Reader walks the document and collects variables, states, transitions and settings in file
 * order; variables and state names come first because actions and transitions refer to them by
 * index. For each action a throwaway instance is made and asked to declare its parameters, and
 * FileParameters answers from the JSON, checking and recording as it goes. Faults gather in the
 * Reader instead of ending the walk, so one pass can report many, and the Graph is built only when
 * there are none.
 */
#include "Platform/Fsm/GraphReader.h"

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <limits>
#include <set>
#include <utility>

namespace Platform::Fsm {

namespace {

using Json = nlohmann::ordered_json;

// A state's "next" is stored as a transition on this event. The text must equal the event Machine
// queues when a state's actions have all finished, or "next" would not be followed.
const std::string finishedEvent = "FINISHED";

// JSON members whose name starts with "//" are notes: skipped when members are listed, and not
// reported as unknown.
bool IsComment(std::string_view key) { return key.substr(0, 2) == "//"; }

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Describe(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "something else";
    }
}

// Accepts whole numbers too, so 3 reads as 3.0f. The range is checked on the double, before the
// cast, because converting a double outside float's range is undefined; 1e39 is refused.
std::optional<float> ReadFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

// The length must be exactly N, and one bad component refuses the whole: [1, 2] is no Vector3, nor
// is [1, 2, "3"].
template <std::size_t N>
std::optional<std::array<float, N>> ReadFloats(const Json& json) {
    if (!json.is_array() || json.size() != N) return std::nullopt;
    std::array<float, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        auto f = ReadFloat(json[i]);
        if (!f) return std::nullopt;
        result[i] = *f;
    }
    return result;
}

// A plain value of the given type, or the problem with it.
std::optional<Value> ReadScalar(const Json& json, ValueType type, std::string& problem) {
    // Sets the problem and returns nullopt, so that each case below can fail with a single return.
    auto expected = [&](std::string_view what) {
        problem = "expected " + std::string(what) + ", found " + Describe(json);
        return std::nullopt;
    };
    switch (type) {
    case ValueType::Float:
        if (auto f = ReadFloat(json)) return Value(*f);
        return expected("a number within the range of a float");
    case ValueType::Int:
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each kind is compared in its own type before narrowing. 2147483647 passes and 2147483648
        // is refused; 3.0 is a float to the parser and is refused as well.
        if (json.is_number_integer()) {
            if (json.is_number_unsigned()) {
                auto u = json.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    return Value(static_cast<std::int32_t>(u));
            } else {
                auto i = json.get<std::int64_t>();
                if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
                    return Value(static_cast<std::int32_t>(i));
            }
        }
        return expected("a whole number within 32 bits");
    case ValueType::Bool:
        if (json.is_boolean()) return Value(json.get<bool>());
        return expected("true or false");
    case ValueType::String:
        if (json.is_string()) return Value(json.get<std::string>());
        return expected("a string");
    case ValueType::Vector2:
        if (auto v = ReadFloats<2>(json)) return Value(glm::vec2((*v)[0], (*v)[1]));
        return expected("[x, y]");
    case ValueType::Vector3:
        if (auto v = ReadFloats<3>(json)) return Value(glm::vec3((*v)[0], (*v)[1], (*v)[2]));
        return expected("[x, y, z]");
    case ValueType::Quaternion:
        // The file gives x, y, z, w, but glm's constructor takes w first: [0, 0, 0, 1] becomes
        // quat(1, 0, 0, 0), the identity.
        if (auto v = ReadFloats<4>(json)) return Value(glm::quat((*v)[3], (*v)[0], (*v)[1], (*v)[2]));
        return expected("[x, y, z, w]");
    case ValueType::Object:
        if (json.is_null()) return Value(ObjectRef());
        return expected("null (objects are set by code)");
    // Array types get neither a value nor a problem text here; ReadValue sends them to ReadArray
    // instead.
    default: break;
    }
    return std::nullopt;
}

// T must be the C++ type ReadScalar produces for `element`, or std::get throws. The first bad item
// refuses the whole array and its index goes in front of the problem, as in "item 2: expected a
// string, found null". An empty array is a valid value.
template <class T>
std::optional<Value> ReadArray(const Json& json, ValueType element, std::string& problem) {
    if (!json.is_array()) {
        problem = "expected an array, found " + Describe(json);
        return std::nullopt;
    }
    std::vector<T> items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        std::optional<Value> item = ReadScalar(json[i], element, problem);
        if (!item) {
            problem = "item " + std::to_string(i) + ": " + problem;
            return std::nullopt;
        }
        items.push_back(std::get<T>(*item));
    }
    return Value(std::move(items));
}

// Picks the reader by the declared type, not by what the JSON looks like: a lone 5 for an int[] is
// a fault, not an array of one.
std::optional<Value> ReadValue(const Json& json, ValueType type, std::string& problem) {
    switch (type) {
    case ValueType::FloatArray: return ReadArray<float>(json, ValueType::Float, problem);
    case ValueType::IntArray: return ReadArray<std::int32_t>(json, ValueType::Int, problem);
    case ValueType::BoolArray: return ReadArray<bool>(json, ValueType::Bool, problem);
    case ValueType::StringArray: return ReadArray<std::string>(json, ValueType::String, problem);
    case ValueType::Vector2Array: return ReadArray<glm::vec2>(json, ValueType::Vector2, problem);
    case ValueType::Vector3Array: return ReadArray<glm::vec3>(json, ValueType::Vector3, problem);
    case ValueType::QuaternionArray: return ReadArray<glm::quat>(json, ValueType::Quaternion, problem);
    case ValueType::ObjectArray: return ReadArray<ObjectRef>(json, ValueType::Object, problem);
    default: return ReadScalar(json, type, problem);
    }
}

// Declared ahead because FileParameters refers to it; the methods that call into it are defined
// after the full class.
class Reader;

// Checks one action's parameters against the graph file while the action declares them, and records them.
class FileParameters final : public ActionParameters::Source {
public:
    // Keeps references to the reader, the JSON and the entry, so all three must outlive this
    // object.
    FileParameters(Reader& reader, const Json& json, std::string place, Graph::ActionEntry& entry)
        : reader(reader), json(json), place(std::move(place)), entry(entry) {}

    ActionParameters::Slot Resolve(const ActionParameters::Request& request) override;
    // Members the action never declared.
    void CheckLeftOver();

private:
    // Records the fault and returns an empty slot instead of throwing, so the action can go on
    // declaring and its other parameters are checked as well.
    ActionParameters::Slot Fault(std::string_view name, const std::string& problem);
    // Stands in for a variable's storage while the graph is read, since values belong to a Machine
    // and none exists yet. The action gets a writable default of the right type.
    ActionParameters::Slot Scratch(ValueType type) { return {nullptr, &scratch.emplace_back(DefaultValue(type)), {}}; }

    Reader& reader;
    const Json& json;
    std::string place;
    Graph::ActionEntry& entry;
    // Names the action has asked for, found in the file or not; CheckLeftOver compares the file's
    // members with them.
    std::set<std::string, std::less<>> declared;
    // A deque because slots point at its elements: adding at the end leaves earlier elements where
    // they are, while a vector could move them.
    std::deque<Value> scratch;
};

class Reader {
public:
    explicit Reader(std::string source) : source(std::move(source)) {}

    // Builds "source: place: problem"; an empty place, used for faults of the whole document,
    // drops the middle part.
    void Fail(const std::string& place, const std::string& problem) {
        errors.push_back(source + ": " + (place.empty() ? std::string() : place + ": ") + problem);
    }
    bool Failed() const { return !errors.empty(); }
    std::string Error() const {
        std::string text;
        for (const std::string& e : errors) {
            if (!text.empty()) text += "\n";
            text += e;
        }
        return text;
    }

    void ReadRoot(const Json& root);
    const std::vector<Graph::Variable>& Variables() const { return variables; }
    // Moves the collected parts into the graph and leaves this reader without them, so it may be
    // called once, and only after Failed() returned false: nothing is checked again here.
    std::shared_ptr<const Graph> Make() {
        return std::make_shared<const Graph>(source, std::move(states), std::move(variables), std::move(global),
                                             std::move(settings), start);
    }

private:
    // Comments aside, every member must be one of `known`.
    void CheckMembers(const Json& object, const std::string& place, std::initializer_list<std::string_view> known);
    void ReadVariables(const Json& json);
    void ReadSettings(const Json& json);
    std::vector<Graph::Transition> ReadTransitions(const Json& json, const std::string& place);
    void ReadState(const Json& json, Graph::State& state, const std::string& place);
    void ReadAction(const Json& json, Graph::State& state, const std::string& place);
    // Index of the state named by the JSON string, or -1 with the fault already recorded.
    int Target(const Json& json, const std::string& place);

    int FindState(std::string_view name) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    std::string source;
    // Transitions and `start` hold positions in this list, so its order must not change once the
    // names are in.
    std::vector<Graph::State> states;
    // Parameters refer to variables by their position here, and Machine indexes its own values the
    // same way.
    std::vector<Graph::Variable> variables;
    std::vector<Graph::Transition> global;
    std::vector<Graph::Setting> settings;
    // Without a "start" member the machine begins in the first state as written; the ordered JSON
    // type keeps the file's order.
    int start = 0;
    std::vector<std::string> errors;
};

// Reports each unknown member, not just the first, and lists the accepted names, so a misspelt
// "nxet" in state Walk reads: states.Walk.nxet: unknown member (expected "actions", "on", "next").
void Reader::CheckMembers(const Json& object, const std::string& place, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (IsComment(key)) continue;
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (ok) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + Quote(k);
        Fail(place.empty() ? key : place + "." + key, "unknown member (expected " + list + ")");
    }
}

void Reader::ReadRoot(const Json& root) {
    if (!root.is_object()) {
        Fail("", "a graph is a JSON object, found " + Describe(root));
        return;
    }
    CheckMembers(root, "", {"machine", "start", "variables", "global", "states"});
    if (root.contains("machine")) ReadSettings(root["machine"]);
    // Must come before the states: an action parameter such as "$Speed" is looked up among the
    // variables read so far.
    if (root.contains("variables")) ReadVariables(root["variables"]);

    // `contains` has to be tested first, since indexing a const JSON object with a key it lacks is
    // undefined.
    if (!root.contains("states") || !root["states"].is_object()) {
        Fail("states", root.contains("states") ? "expected an object of states, found " + Describe(root["states"])
                                               : "missing: a graph needs at least one state");
        return;
    }
    const Json& stateList = root["states"];
    // Names first, so that transitions may lead to states further down.
    for (const auto& [name, value] : stateList.items()) {
        if (IsComment(name)) continue;
        if (name.empty()) {
            Fail("states", "a state needs a name");
            continue;
        }
        states.push_back(Graph::State{name, {}, {}});
    }
    if (states.empty()) {
        Fail("states", "a graph needs at least one state");
        return;
    }

    // An unknown name leaves `start` at -1, the result of FindState.
    if (root.contains("start")) {
        const Json& startName = root["start"];
        if (!startName.is_string())
            Fail("start", "expected a state's name, found " + Describe(startName));
        else if ((start = FindState(startName.get<std::string>())) < 0)
            Fail("start", "no state named " + Quote(startName.get<std::string>()));
    }
    // Puts a valid index back after an unknown name. The fault is recorded, so the graph is
    // refused anyway; the remaining checks still run.
    if (start < 0) start = 0;

    // Counts only the names the first pass stored, so the skip test below must match that pass
    // exactly. With the members "//note", "Idle" and "Walk", the note leaves the index at 0, Idle
    // fills states[0] and Walk states[1].
    std::size_t index = 0;
    for (const auto& [name, value] : stateList.items()) {
        if (IsComment(name) || name.empty()) continue;
        ReadState(value, states[index++], "states." + name);
    }
    if (root.contains("global")) global = ReadTransitions(root["global"], "global");
}

// Settings have no declared type; the JSON value decides: 3 becomes an int, 3.0 a float.
void Reader::ReadSettings(const Json& json) {
    if (!json.is_object()) {
        Fail("machine", "expected an object of settings, found " + Describe(json));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (IsComment(key)) continue;
        Value setting;
        if (value.is_string())
            setting = value.get<std::string>();
        else if (value.is_boolean())
            setting = value.get<bool>();
        else if (std::string problem; value.is_number_integer()) {
            // Goes through ReadScalar for its 32-bit check. 3000000000 is therefore a fault and
            // does not quietly become a float.
            auto i = ReadScalar(value, ValueType::Int, problem);
            if (!i) {
                Fail("machine." + key, problem);
                continue;
            }
            setting = *i;
        } else if (auto f = ReadFloat(value))
            setting = *f;
        else {
            // Reached by null, arrays and objects, and also by numbers beyond a float's range such
            // as 1e39.
            Fail("machine." + key, "expected a string, a bool or a number, found " + Describe(value));
            continue;
        }
        settings.push_back(Graph::Setting{key, std::move(setting)});
    }
}

void Reader::ReadVariables(const Json& json) {
    if (!json.is_object()) {
        Fail("variables", "expected an object of variables, found " + Describe(json));
        return;
    }
    for (const auto& [name, declaration] : json.items()) {
        if (IsComment(name)) continue;
        const std::string place = "variables." + name;
        // "$" is reserved because parameters use it to mark a variable: one called "$x" would have
        // to be written "$$x", which Resolve takes as literal text.
        if (name.empty() || name.front() == '$') {
            Fail(place, "a variable's name is not empty and does not start with \"$\"");
            continue;
        }
        // Both forms of a declaration end up in these two pointers: "int" gives just the type,
        // {"type": "int", "value": 5} gives both. They point into the JSON document and copy
        // nothing.
        const Json* typeName = nullptr;
        const Json* initial = nullptr;
        if (declaration.is_string()) {
            typeName = &declaration;
        } else if (declaration.is_object()) {
            CheckMembers(declaration, place, {"type", "value"});
            if (declaration.contains("type")) typeName = &declaration["type"];
            if (declaration.contains("value")) initial = &declaration["value"];
        }
        if (!typeName || !typeName->is_string()) {
            Fail(place, "expected a type (\"int\") or {\"type\": ..., \"value\": ...}");
            continue;
        }
        std::optional<ValueType> type = ParseValueType(typeName->get<std::string>());
        if (!type) {
            Fail(place, "unknown type " + Quote(typeName->get<std::string>()) +
                            " (float, int, bool, string, vector2, vector3, quaternion, object, or one of them "
                            "followed by [])");
            continue;
        }
        // Without "value" the variable starts at its type's default. A "value" of null counts as
        // given, so it is checked against the type and passes only for an object.
        Value value = DefaultValue(*type);
        if (initial) {
            std::string problem;
            std::optional<Value> read = ReadValue(*initial, *type, problem);
            if (!read) {
                Fail(place + ".value", problem);
                continue;
            }
            value = std::move(*read);
        }
        // Refused declarations never get here, so a parameter that names one is reported too, as
        // naming no variable.
        variables.push_back(Graph::Variable{name, std::move(value)});
    }
}

int Reader::Target(const Json& json, const std::string& place) {
    if (!json.is_string()) {
        Fail(place, "expected a state's name, found " + Describe(json));
        return -1;
    }
    int target = FindState(json.get<std::string>());
    if (target < 0) Fail(place, "no state named " + Quote(json.get<std::string>()));
    return target;
}

// An entry with a bad target is reported and left out while the others are still read, so each
// index in the result is a valid state.
std::vector<Graph::Transition> Reader::ReadTransitions(const Json& json, const std::string& place) {
    std::vector<Graph::Transition> transitions;
    if (!json.is_object()) {
        Fail(place, "expected an object of event: state, found " + Describe(json));
        return transitions;
    }
    for (const auto& [event, target] : json.items()) {
        if (IsComment(event)) continue;
        if (event.empty()) {
            Fail(place, "an event needs a name");
            continue;
        }
        int index = Target(target, place + "." + event);
        if (index >= 0) transitions.push_back(Graph::Transition{event, index});
    }
    return transitions;
}

void Reader::ReadState(const Json& json, Graph::State& state, const std::string& place) {
    if (!json.is_object()) {
        Fail(place, "expected an object with \"actions\", \"on\" and \"next\", found " + Describe(json));
        return;
    }
    CheckMembers(json, place, {"actions", "on", "next"});
    if (json.contains("on")) state.transitions = ReadTransitions(json["on"], place + ".on");
    // Shorthand for an "on" entry: "next": "Idle" adds a transition on FINISHED to Idle. It is
    // read after "on" so that a FINISHED transition already there is seen; having both is a fault,
    // since one event would lead to two states.
    if (json.contains("next")) {
        bool twice = false;
        for (const auto& t : state.transitions) twice = twice || t.event == finishedEvent;
        if (twice)
            Fail(place + ".next", "the state has an \"on\" transition for \"FINISHED\" as well");
        else if (int index = Target(json["next"], place + ".next"); index >= 0)
            state.transitions.push_back(Graph::Transition{finishedEvent, index});
    }
    // A state may have no actions. Machine's AllFinished holds for an empty list, so such a state
    // raises FINISHED once no other event is waiting.
    if (!json.contains("actions")) return;
    const Json& actions = json["actions"];
    // A single action may stand without an array; its place then carries no index:
    // "states.Walk.actions" instead of "states.Walk.actions[0]".
    if (actions.is_array()) {
        for (std::size_t i = 0; i < actions.size(); ++i)
            ReadAction(actions[i], state, place + ".actions[" + std::to_string(i) + "]");
    } else {
        ReadAction(actions, state, place + ".actions");
    }
}

// An action is either its bare name or an object with "action" and the parameters beside it. An
// entry is added only if the name is registered and the action could declare its parameters.
void Reader::ReadAction(const Json& json, Graph::State& state, const std::string& place) {
    std::string name;
    if (json.is_string()) {
        name = json.get<std::string>();
    } else if (json.is_object() && json.contains("action") && json["action"].is_string()) {
        name = json["action"].get<std::string>();
    } else {
        Fail(place, "expected an action: its name, or an object with \"action\" and its parameters");
        return;
    }
    const ActionRegistry::Maker* maker = ActionRegistry::Find(name);
    if (!maker) {
        Fail(place, "unknown action " + Quote(name));
        return;
    }
    // The place includes the action's name, so a parameter fault reads like
    // "states.Walk.actions[0] (Wait).time: ...".
    Graph::ActionEntry entry{name, place + " (" + name + ")", *maker, {}};
    // The parameters for an action given by name alone. It is static because FileParameters keeps
    // a reference to it, and it has the same type as `json`, so the choice below copies neither.
    static const Json none = Json::object();
    FileParameters parameters(*this, json.is_object() ? json : none, entry.place, entry);
    try {
        // This instance serves only to learn the parameters and is gone at the end of the block.
        // Machine makes its own from the same maker and binds them to what is recorded here.
        std::unique_ptr<Action> probe = entry.make();
        if (!probe) {
            Fail(entry.place, "the action's maker made nothing");
            return;
        }
        ActionParameters binder(parameters);
        probe->Bind(binder);
    } catch (const std::exception& e) {
        // Returns before CheckLeftOver: the action may have stopped halfway, and parameters it had
        // not yet declared would be reported as unknown.
        Fail(entry.place, std::string("the action failed to declare its parameters: ") + e.what());
        return;
    }
    parameters.CheckLeftOver();
    // An entry with parameter faults is added too; this does no harm, because Read does not build
    // a graph once a fault is recorded.
    state.actions.push_back(std::move(entry));
}

ActionParameters::Slot FileParameters::Fault(std::string_view name, const std::string& problem) {
    reader.Fail(place + "." + std::string(name), problem);
    return {};
}

// Answers one declared parameter: a variable's index or a checked literal goes into the entry, and
// the slot returned lets the declaration continue. Absent and faulty parameters record nothing.
ActionParameters::Slot FileParameters::Resolve(const ActionParameters::Request& request) {
    using Use = ActionParameters::Use;
    // Done before any check, so that a parameter with a fault is not reported a second time as
    // unknown.
    declared.emplace(request.name);
    const std::string name(request.name);
    // An optional parameter left out gives an empty slot. Machine finds no record of it later and
    // gives an empty slot as well, so the action sees the same at both times.
    if (!json.contains(name)) {
        if (request.required) return Fault(name, "missing (type " + std::string(ToString(request.type)) + ")");
        return {};
    }
    const Json& given = json[name];
    const bool mayNameVariable = request.use == Use::Value || request.use == Use::Output;

    if (given.is_string()) {
        const std::string& text = given.get_ref<const std::string&>();
        // A single leading "$" names a variable whatever the parameter's type, so "$Speed" is
        // valid for a float. "$$5" is literal text, and a lone "$" looks for an empty name, which
        // no variable can have.
        if (!text.empty() && text.front() == '$' && text.substr(0, 2) != "$$") {
            if (!mayNameVariable) return Fault(name, "takes a plain value here, not a variable (" + text + ")");
            const std::string variable = text.substr(1);
            int index = -1;
            const auto& variables = reader.Variables();
            for (std::size_t i = 0; i < variables.size(); ++i)
                if (variables[i].name == variable) index = static_cast<int>(i);
            if (index < 0) return Fault(name, "no variable named " + Quote(variable));
            // The types must match exactly; an int variable does not serve a float parameter. The
            // initial value stands for the declared type, since ReadVariables made it from that
            // type.
            const ValueType type = TypeOf(variables[static_cast<std::size_t>(index)].initial);
            if (type != request.type)
                return Fault(name, "the variable " + Quote(variable) + " is of type " + std::string(ToString(type)) +
                                       ", the parameter takes " + std::string(ToString(request.type)));
            entry.parameters.push_back(Graph::Parameter{name, std::nullopt, index});
            return Scratch(request.type);
        }
    }
    // An output needs somewhere to write, so everything but a variable's name is refused here,
    // "$$Name" included.
    if (request.use == Use::Output) return Fault(name, "names the variable the result goes to (\"$Name\")");

    std::string problem;
    std::optional<Value> value = ReadValue(given, request.type, problem);
    if (!value) return Fault(name, problem);
    // Drops one dollar of the escape: "$$5" is recorded as "$5". This covers a plain string only;
    // the items of a string array stay as written, and "$" has no meaning in them.
    if (auto* text = std::get_if<std::string>(&*value); text && text->substr(0, 2) == "$$") text->erase(0, 1);
    // Event and Choice parameters must be declared as strings. For another type std::get throws,
    // and ReadAction reports that as a failed declaration.
    if (request.use == Use::Event && std::get<std::string>(*value).empty())
        return Fault(name, "an event needs a name (leave the parameter out for none)");
    // The match is exact, case included. The list for the message is built in the same loop.
    if (request.use == Use::Choice) {
        const std::string& chosen = std::get<std::string>(*value);
        bool known = false;
        std::string list;
        for (std::string_view c : request.choices) {
            known = known || c == chosen;
            list += (list.empty() ? "" : ", ") + Quote(c);
        }
        if (!known) return Fault(name, Quote(chosen) + " is none of " + list);
    }
    // The -1 marks a literal: Machine's lookup takes any index from 0 up as a variable and
    // otherwise uses the stored value.
    entry.parameters.push_back(Graph::Parameter{name, *value, -1});
    return {&*entry.parameters.back().value, nullptr, {}};
}

// Must run after the action has declared its parameters; before that, each one given would count
// as unknown. "action" is skipped because it holds the action's name.
void FileParameters::CheckLeftOver() {
    for (const auto& [key, value] : json.items()) {
        if (key == "action" || IsComment(key) || declared.count(key)) continue;
        reader.Fail(place + "." + key, "unknown parameter of " + entry.name);
    }
}

// nlohmann's text without its "[json.exception.parse_error.101] " prefix.
std::string ParseProblem(const std::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.front() == '[') {
        // The cut goes past "] ", space included; a text without that ending is kept whole.
        std::size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

} // namespace

GraphReader::Result GraphReader::Read(std::string_view text, std::string source) {
    Reader reader(std::move(source));
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // A syntax error is reported alone, since there is no document to check further.
        reader.Fail("", ParseProblem(e));
        return Result{nullptr, reader.Error()};
    }
    reader.ReadRoot(root);
    // Has to come before Make, which would build a graph from whatever parts were collected.
    if (reader.Failed()) return Result{nullptr, reader.Error()};
    return Result{reader.Make(), {}};
}

} // namespace Platform::Fsm
