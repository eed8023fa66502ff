#pragma once

#include "Platform/Fsm/ValueType.h"

#include <string>
#include <utility>

namespace Platform::Fsm {

class ActionParameters;

// A parameter of an action that the graph gives either as a value or as the name of one of the machine's
// variables ("$Name"). Reading gives the variable's current value; writing through a parameter bound to a
// variable changes that variable, so an action can store a result where the graph tells it to.
template <class T>
class MachineValue {
    static_assert(IsValueType<T>, "a machine value holds one of the state-machine value types");

public:
    MachineValue() = default;
    explicit MachineValue(T value) : literal(std::move(value)) {}

    const T& Value() const { return variable ? *variable : literal; }
    void Set(T value) { (variable ? *variable : literal) = std::move(value); }

    bool IsVariable() const { return variable != nullptr; }
    // The variable's name; empty for a plain value.
    const std::string& VariableName() const { return variableName; }

private:
    friend class ActionParameters;

    T literal{};
    T* variable = nullptr;
    std::string variableName;
};

using MachineFloat = MachineValue<float>;
using MachineInt = MachineValue<std::int32_t>;
using MachineBool = MachineValue<bool>;
using MachineString = MachineValue<std::string>;
using MachineVector2 = MachineValue<glm::vec2>;
using MachineVector3 = MachineValue<glm::vec3>;
using MachineQuaternion = MachineValue<glm::quat>;
using MachineObject = MachineValue<ObjectRef>;
template <class T>
using MachineArray = MachineValue<std::vector<T>>;

// An event that the graph names for an action to send; none when the graph leaves it out.
class EventName {
public:
    EventName() = default;
    explicit EventName(std::string name) : name(std::move(name)) {}

    bool IsNone() const { return name.empty(); }
    const std::string& Name() const { return name; }

private:
    friend class ActionParameters;
    std::string name;
};

} // namespace Platform::Fsm
