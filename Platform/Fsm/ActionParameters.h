#pragma once

#include "Platform/Fsm/MachineValue.h"
#include "Platform/Fsm/ValueType.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Fsm {

// What an action's Bind uses to declare its parameters and bind them. The same calls run twice: when the
// graph file is read (each parameter is checked against the file: its name, its type, whether it may name a
// variable, whether it is required) and when a machine is made (each parameter is bound to its value or to
// the machine's variable). A parameter the file gives but the action never declares refuses the file.
class ActionParameters {
public:
    enum class Use {
        Value,    // a machine value: a plain value or "$Variable"
        Output,   // a machine value that the action writes: must be "$Variable"
        Authored, // a plain value only
        Event,    // an event name to send; none when left out
        Choice,   // one name of a fixed list
    };
    struct Request {
        std::string_view name;
        ValueType type;
        Use use;
        bool required;
        std::vector<std::string_view> choices;
    };
    // Where a parameter's value lives: a plain value, a variable, or nothing (left out: the default applies).
    struct Slot {
        const Value* value = nullptr;
        Value* variable = nullptr;
        std::string_view variableName;
    };
    class Source {
    public:
        virtual ~Source() = default;
        // Never gives a value or variable of another type than the request's.
        virtual Slot Resolve(const Request& request) = 0;
    };

    explicit ActionParameters(Source& source) : source(&source) {}

    // A machine value the graph must give.
    template <class T>
    void Bind(std::string_view name, MachineValue<T>& target) {
        BindValue(name, target, Use::Value, static_cast<const T*>(nullptr));
    }
    // A machine value with the default it takes when the graph leaves it out.
    template <class T, class U>
    void Bind(std::string_view name, MachineValue<T>& target, U&& fallback) {
        const T value(std::forward<U>(fallback));
        BindValue(name, target, Use::Value, &value);
    }
    // A variable the action writes its result to ("$Name"); required.
    template <class T>
    void Output(std::string_view name, MachineValue<T>& target) {
        BindValue(name, target, Use::Output, static_cast<const T*>(nullptr));
    }
    // An event the action may send; none when the graph leaves it out.
    void Bind(std::string_view name, EventName& target) {
        Slot slot = source->Resolve(Request{name, ValueType::String, Use::Event, false, {}});
        target.name = slot.value ? std::get<std::string>(*slot.value) : std::string();
    }
    // A plain value of the graph (it cannot name a variable).
    template <class T>
    void Authored(std::string_view name, T& target) {
        AuthoredValue(name, target, static_cast<const T*>(nullptr));
    }
    template <class T, class U>
    void Authored(std::string_view name, T& target, U&& fallback) {
        const T value(std::forward<U>(fallback));
        AuthoredValue(name, target, &value);
    }
    // One of a fixed list of names, turned into the matching value (an enumeration member by name).
    template <class E>
    void Choice(std::string_view name, E& target, std::initializer_list<std::pair<std::string_view, E>> options) {
        ChoiceValue(name, target, options, static_cast<const E*>(nullptr));
    }
    template <class E>
    void Choice(std::string_view name, E& target, std::initializer_list<std::pair<std::string_view, E>> options,
                E fallback) {
        ChoiceValue(name, target, options, &fallback);
    }
    // The same with the members listed at run time, value first, as enumerations list them for fields.
    template <class E>
    void Choice(std::string_view name, E& target, const std::vector<std::pair<E, std::string_view>>& members) {
        ChoiceValue(name, target, ChoiceOptions(members), static_cast<const E*>(nullptr));
    }
    template <class E>
    void Choice(std::string_view name, E& target, const std::vector<std::pair<E, std::string_view>>& members,
                E fallback) {
        ChoiceValue(name, target, ChoiceOptions(members), &fallback);
    }

private:
    template <class E>
    static std::vector<std::pair<std::string_view, E>> ChoiceOptions(
        const std::vector<std::pair<E, std::string_view>>& members) {
        std::vector<std::pair<std::string_view, E>> options;
        options.reserve(members.size());
        for (const auto& [value, member] : members) options.emplace_back(member, value);
        return options;
    }

    template <class T>
    void BindValue(std::string_view name, MachineValue<T>& target, Use use, const T* fallback) {
        Slot slot = source->Resolve(Request{name, ValueTypeOf<T>(), use, fallback == nullptr, {}});
        if (slot.variable) {
            target.variable = &std::get<T>(*slot.variable);
            target.variableName = std::string(slot.variableName);
            return;
        }
        target.variable = nullptr;
        target.variableName.clear();
        if (slot.value)
            target.literal = std::get<T>(*slot.value);
        else if (fallback)
            target.literal = *fallback;
    }

    template <class T>
    void AuthoredValue(std::string_view name, T& target, const T* fallback) {
        Slot slot = source->Resolve(Request{name, ValueTypeOf<T>(), Use::Authored, fallback == nullptr, {}});
        if (slot.value)
            target = std::get<T>(*slot.value);
        else if (fallback)
            target = *fallback;
    }

    template <class E, class Options>
    void ChoiceValue(std::string_view name, E& target, const Options& options, const E* fallback) {
        std::vector<std::string_view> names;
        names.reserve(options.size());
        for (const auto& option : options) names.push_back(option.first);
        Slot slot = source->Resolve(Request{name, ValueType::String, Use::Choice, fallback == nullptr, names});
        if (slot.value) {
            const std::string& chosen = std::get<std::string>(*slot.value);
            for (const auto& option : options)
                if (option.first == chosen) {
                    target = option.second;
                    return;
                }
        }
        if (fallback) target = *fallback;
    }

    Source* source;
};

} // namespace Platform::Fsm
