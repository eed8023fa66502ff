/*
 * Plays a machine of named states. Setters store parameters and Play stores a request; Tick, run
 * by Update each frame, then applies the request or the first transition that holds, advances time
 * and tells the current state's behaviours. State changes go through ChangeTo, which sends exit
 * and enter calls. FindCurrent keeps pointers to the current state's entries and must run after
 * current, states or behaviours change. The settled flag lets Tick skip the transitions while
 * nothing they depend on has changed.
 */
#include "Platform/Engine/Animator.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <charconv>

namespace Platform::Engine {
namespace {

std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

template <class Map, class V>
V Lookup(const Map& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

} // namespace

// Copies the definition and speed but no playing state, so the copy starts in no state. The cached
// pointers must stay out, since they point into the other animator's maps. Behaviours are shared
// pointers, so both animators call the same objects.
Animator::Animator(const Animator& other)
    : ClonableComponent<Animator>(other), states(other.states), default_(other.default_),
      transitions(other.transitions), behaviours(other.behaviours), parameters(other.parameters), speed_(other.speed_) {
}

void Animator::AddState(std::string name, float length, std::string next) {
    // The first state added becomes the default unless one is set; name has to be copied before
    // the next line moves it.
    if (default_.empty()) default_ = name;
    // A negative or NaN length becomes 0, and Tick doesn't advance time in such a state.
    states[std::move(name)] = State{length > 0.0f ? length : 0.0f, std::move(next)};
    FindCurrent();
}

bool Animator::HasState(std::string_view name) const { return states.find(name) != states.end(); }

void Animator::SetDefaultState(std::string name) { default_ = std::move(name); }

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
    transitions.push_back(Transition{std::move(from), std::move(to), std::move(parameter), value});
    settled = false;
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (behaviour) behaviours[state].push_back(std::move(behaviour));
    FindCurrent();
}

void Animator::AddParameter(std::string name, bool defaultValue) {
    parameters[std::move(name)] = defaultValue;
    settled = false;
}

void Animator::Record(std::string call) {
    // When full, drops the older half at once, so the shifting isn't repeated on each later call.
    if (calls.size() >= maxRecordedCalls)
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(maxRecordedCalls / 2));
    calls.push_back(std::move(call));
}

void Animator::FindCurrent() {
    auto state = states.find(current);
    currentState = state == states.end() ? nullptr : &state->second;
    auto list = behaviours.find(current);
    currentBehaviours = list == behaviours.end() ? nullptr : &list->second;
    settled = false;
}

// Changes nothing at once: the next Tick carries out the request, and a later Play before then
// replaces it. Refused calls are recorded too.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Record("Play " + std::string(stateName));
    if (layer != 0) {
        Log::Warning("Animator.Play: layer " + std::to_string(layer) + " does not exist", this);
        return;
    }
    if (!HasState(stateName)) {
        Log::Warning("Animator.Play: state " + std::string(stateName) + " could not be found", this);
        return;
    }
    requested = PlayRequest{std::string(stateName), normalizedTime};
}

void Animator::SetTrigger(std::string_view name) {
    Record("SetTrigger " + std::string(name));
    triggers.emplace(name);
    settled = false;
}

void Animator::ResetTrigger(std::string_view name) {
    Record("ResetTrigger " + std::string(name));
    if (auto it = triggers.find(name); it != triggers.end()) triggers.erase(it);
    settled = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    Record("SetBool " + std::string(name) + (value ? " true" : " false"));
    bools[std::string(name)] = value;
    settled = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    Record("SetFloat " + std::string(name) + " " + FloatText(value));
    // Transitions read triggers and bools, not floats or integers, so settled can stay as it is.
    floats[std::string(name)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    Record("SetInteger " + std::string(name) + " " + std::to_string(value));
    ints[std::string(name)] = value;
}

// A value that was set wins, then the parameter's default, then false.
bool Animator::GetBool(std::string_view name) const { return Lookup(bools, name, Lookup(parameters, name, false)); }
float Animator::GetFloat(std::string_view name) const { return Lookup(floats, name, 0.0f); }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints, name, 0); }
bool Animator::IsTriggerSet(std::string_view name) const { return triggers.find(name) != triggers.end(); }

void Animator::SetSpeed(float value) {
    Record("SetSpeed " + FloatText(value));
    speed_ = value;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = current;
    if (auto it = states.find(current); it != states.end()) info.length = it->second.length;
    info.normalizedTime = normalizedTime_;
    return info;
}

bool Animator::Holds(const Transition& transition) const {
    // An empty from means any state except the target itself, which would otherwise restart on
    // each check while its bool holds.
    if (transition.from.empty() ? transition.to == current : transition.from != current) return false;
    if (IsTriggerSet(transition.parameter)) return true;
    // Without this test an unknown parameter would read as false and satisfy a transition that
    // waits for false.
    if (bools.find(transition.parameter) == bools.end() && parameters.find(transition.parameter) == parameters.end())
        return false;
    return GetBool(transition.parameter) == transition.value;
}

void Animator::Tick(float deltaTime) {
    if (current.empty() && !requested && HasState(default_)) ChangeTo(default_, 0.0f);

    if (requested) {
        PlayRequest request = std::move(*requested);
        // Cleared before ChangeTo, so that a Play made from a callback is kept for the next tick.
        requested.reset();
        ChangeTo(request.state, request.normalizedTime);
    } else if (!settled) {
        bool changed = false;
        for (const Transition& t : transitions)
            if (Holds(t) && HasState(t.to)) {
                // The trigger is used up by the transition it fires, before callbacks run, so one
                // set again by a callback survives.
                if (auto it = triggers.find(t.parameter); it != triggers.end()) triggers.erase(it);
                std::string to = t.to; // ChangeTo's callbacks may add transitions
                ChangeTo(to, 0.0f);
                changed = true;
                // One transition per tick, the earliest added winning; going on would also be
                // invalid, as callbacks may have grown the vector.
                break;
            }
        // Holds reads only what the setters and ChangeTo unsettle: until one runs, none holds.
        if (!changed) settled = true;
    }

    const State* state = currentState;
    if (!state) return;
    if (state->length > 0.0f) {
        // Time is a fraction of the length: 0.5 s at speed 1 in a 2 s state adds 0.25. Without a
        // next state it keeps growing past 1.
        normalizedTime_ += deltaTime * speed_ / state->length;
        if (normalizedTime_ >= 1.0f && !state->next.empty() && HasState(state->next)) {
            // Copied because callbacks in ChangeTo may replace the state that holds this string.
            std::string next = state->next;
            ChangeTo(next, 0.0f);
        }
    }
    // Most states have no behaviours: nothing to tell then.
    if (!currentBehaviours || currentBehaviours->empty()) return;
    const std::string now = current;
    Notify(now, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateUpdate(*this, info, 0); });
}

// The order matters: exit calls run while current and the time still describe the old state, enter
// calls after both and the cached pointers describe the new one.
void Animator::ChangeTo(const std::string& state, float normalizedTime) {
    if (!current.empty()) {
        const std::string left = current;
        Notify(left,
               [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateExit(*this, info, 0); });
    }
    current = state;
    normalizedTime_ = normalizedTime;
    FindCurrent();
    Notify(state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateEnter(*this, info, 0); });
}

void Animator::Notify(const std::string& state,
                      const std::function<void(StateMachineBehaviour&, const AnimatorStateInfo&)>& call) {
    auto it = behaviours.find(state);
    if (it == behaviours.end()) return;
    // A copy: a behaviour may add behaviours while it is told.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> list = it->second;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    info.name = state;
    for (const auto& b : list) call(*b, info);
}

void Animator::Update() { Tick(world().time().deltaTime()); }

// Forgets the playing state and all set values but keeps the definition and speed, so the next
// Tick enters the default state afresh. Behaviours get no exit call, as ChangeTo isn't used.
void Animator::OnDisable() {
    current.clear();
    normalizedTime_ = 0.0f;
    requested.reset();
    triggers.clear();
    bools.clear();
    floats.clear();
    ints.clear();
    FindCurrent();
}

} // namespace Platform::Engine
