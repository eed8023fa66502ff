#pragma once

#include "Platform/Engine/AnimatorStateInfo.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/StateMachineBehaviour.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Fields {
template <class C>
struct ExternalFields;
} // namespace Platform::Fields

namespace Platform::Engine {

// An animator without pictures: a graph of named states on one layer (layer 0), each with a clip length and
// the state that follows when a timed clip ends, transitions on triggers and bools, and behaviours placed on
// states. It records every call game code makes, so that tests can read what it was told.
//
// Changes take effect at the animator's update (once a frame, or Tick), never inside the call that asks
// for them: Play and SetTrigger only request, and behaviours hear OnStateExit / OnStateEnter from the
// update. A disabled animator forgets its state and parameters and enters its default state again when it
// is next updated; no exit is reported for the forgotten state.
class Animator final : public ClonableComponent<Animator> {
public:
    struct Transition {
        std::string from; // empty: from any state other than `to`
        std::string to;
        std::string parameter;
        bool value = true; // for a bool parameter; a trigger counts while it is set
    };
    struct State {
        float length = 0.0f;
        std::string next;
    };

    Animator() = default;
    // A copy carries the authored graph and behaviours, not the state it was in or the calls it recorded.
    Animator(const Animator& other);

    // Authoring. The first state added is the default state unless another is set.
    void AddState(std::string name, float length = 0.0f, std::string next = {});
    bool HasState(std::string_view name) const;
    void SetDefaultState(std::string name);
    const std::string& defaultState() const { return default_; }
    void AddTransition(std::string from, std::string to, std::string parameter, bool value = true);
    void AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
    // A bool parameter's value until game code sets it, and again once the animator forgets its parameters.
    void AddParameter(std::string name, bool defaultValue = false);

    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& [state, list] : behaviours)
            for (const auto& b : list)
                if (auto* typed = dynamic_cast<T*>(b.get())) found.push_back(typed);
        return found;
    }

    // What game code tells it.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    float speed() const { return speed_; }
    void SetSpeed(float value);

    // The current state; an empty name before the first update.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // The calls in order, as text: "Play open", "SetTrigger Unlock", "ResetTrigger Unlock",
    // "SetBool isMoving true", "SetFloat walk_speed 2.5", "SetInteger count 3", "SetSpeed 0". A pooled view's
    // animator lives through the whole play: past `maxRecordedCalls` the older half is let go.
    static constexpr std::size_t maxRecordedCalls = 1024;
    const std::vector<std::string>& recordedCalls() const { return calls; }
    void ClearRecordedCalls() { calls.clear(); }

    // One animator update: the default state when none is current, then a requested Play or else the first
    // transition that holds (in the order added), then the clip time, which moves a timed state that has
    // reached its end on to its next state; then OnStateUpdate of the current state's behaviours.
    void Tick(float deltaTime);

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend struct Fields::ExternalFields<Animator>; // scene data authors the graph
    struct PlayRequest {
        std::string state;
        float normalizedTime;
    };

    bool Holds(const Transition& transition) const;
    void ChangeTo(const std::string& state, float normalizedTime);
    void Notify(const std::string& state,
                const std::function<void(StateMachineBehaviour&, const AnimatorStateInfo&)>& call);
    void Record(std::string call);
    // Finds the current state's row and behaviours again.
    void FindCurrent();

    // Authored.
    std::map<std::string, State, std::less<>> states;
    std::string default_;
    std::vector<Transition> transitions;
    std::map<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>, std::less<>> behaviours;
    std::map<std::string, bool, std::less<>> parameters;
    float speed_ = 1.0f;

    // Runtime.
    std::string current;
    float normalizedTime_ = 0.0f;
    std::optional<PlayRequest> requested;
    std::set<std::string, std::less<>> triggers;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    std::vector<std::string> calls;
    // What each update reads, found once a state is entered (map nodes stay where they are): the current
    // state's row and behaviours, nullptr where it has none. `settled`: the last look found no transition that
    // holds, and nothing that a transition reads has changed since.
    const State* currentState = nullptr;
    const std::vector<std::shared_ptr<StateMachineBehaviour>>* currentBehaviours = nullptr;
    bool settled = false;
};

} // namespace Platform::Engine
