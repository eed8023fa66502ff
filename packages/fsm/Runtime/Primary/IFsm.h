#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {
class Object;
}
namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Fsm {

// A hierarchical state machine on a scene object, ticked by its owner. Ticks and events go to the deepest
// enabled machine below it (the first enabled one in its children list, again at each level); the machine
// itself takes them only when none below is enabled. Variables are typed and named by the graph.
class IFsm {
public:
    virtual ~IFsm() = default;

    // The name of the machine's scene object.
    virtual std::string Name() const = 0;
    // The name of the first machine below whose runtime is enabled; "Main" when none is.
    virtual std::string FsmEnabled() const = 0;
    // Where the machine stands: the current state of the deepest enabled machine below, after the names of
    // the enabled machines on the way ("Client_OfficeQueue/Waiting"); empty while nothing runs.
    virtual std::string ActiveState() const { return {}; }
    virtual IFsm* Parent() const = 0;
    // Whether the machine's own runtime is enabled.
    virtual bool IsEnabled() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The runtime takes the frame time itself; the delta is not passed on.
    virtual void Tick(float deltaTime) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetReferences(Platform::Object* controller) = 0;
    virtual void SendEvent(std::string_view eventName) = 0;

    // This machine, then every machine of its children list in order.
    virtual void SetGlobalFloat(std::string_view parameterName, float value) = 0;
    virtual void SetGlobalInt(std::string_view parameterName, std::int32_t value) = 0;
    virtual void SetGlobalString(std::string_view parameterName, std::string_view value) = 0;
    virtual void SetGlobalBool(std::string_view parameterName, bool value) = 0;

    // This machine only; a variable the graph lacks is logged and nothing changes.
    virtual void SetFloat(std::string_view parameterName, float value) = 0;
    virtual void SetInt(std::string_view parameterName, std::int32_t value) = 0;
    virtual void SetString(std::string_view parameterName, std::string_view value) = 0;
    virtual void SetBool(std::string_view parameterName, bool value) = 0;
    // This machine only; silently nothing when the graph lacks the variable.
    virtual void SetVector3(std::string_view parameterName, float x, float y, float z) = 0;
    virtual void SetQuaternion(std::string_view parameterName, float x, float y, float z, float w) = 0;
    virtual void SetSceneObject(std::string_view parameterName, Platform::Engine::SceneObject* value) = 0;

    // A variable the graph lacks is logged and gives 0, 0, "" or false.
    virtual float GetFloat(std::string_view parameterName) const = 0;
    virtual std::int32_t GetInt(std::string_view parameterName) const = 0;
    virtual std::string GetString(std::string_view parameterName) const = 0;
    virtual bool GetBool(std::string_view parameterName) const = 0;
};

} // namespace Tamsel::Fsm
