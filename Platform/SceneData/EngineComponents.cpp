/*
 * Ties the engine's component classes to the field names that data files use, and registers those
 * classes under their scene names. The ExternalFields specializations list the fields of classes
 * that do not describe themselves, and the Codec specializations turn single values, such as an
 * animator's state or behaviour, into objects and back to text. RegisterEngineComponents comes
 * last because Register<T> asks for DescriptionOf<T>(), and a template specialization must be
 * declared before the first use that would instantiate it.
 */
#include "Platform/SceneData/EngineComponents.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/ParticleSystemRenderer.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/MaterialFields.h"

namespace Platform::Fields {

// A state behaviour is written as the name its class is registered under (see ComponentRegistry).
template <>
struct Codec<std::shared_ptr<Engine::StateMachineBehaviour>> {
    // A value that is not read as a string fails before out is touched. An unknown name fails
    // after the assignment, so out is then null.
    static bool Read(Value value, std::shared_ptr<Engine::StateMachineBehaviour>& out, ReadContext& context) {
        std::string name;
        if (!Codec<std::string>::Read(value, name, context)) return false;
        const SceneData::ComponentRegistry& registry = SceneData::ComponentRegistry::Global();
        out = registry.CreateBehaviour(name);
        if (out) return true;
        std::string known;
        // The separator is chosen before the append, so the first name gets none: "Blink" and
        // "Fade" give "Blink, Fade". An empty table is reported as "none".
        for (const std::string& n : registry.BehaviourNames()) known += (known.empty() ? "" : ", ") + n;
        return context.Fail("unknown state behaviour '" + name + "'; known: " + (known.empty() ? "none" : known));
    }
    static std::string Text(const std::shared_ptr<Engine::StateMachineBehaviour>& value) {
        return value ? detail::QuotedText(SceneData::ComponentRegistry::Global().BehaviourName(*value)) : "null";
    }
};

template <>
struct ExternalFields<Engine::Animator::State> {
    // An empty next passes the animator's check and names no following state.
    static void DescribeFields(Fields<Engine::Animator::State>& f) {
        f("length", &Engine::Animator::State::length).Min(0);
        f("next", &Engine::Animator::State::next);
    }
};

template <>
struct ExternalFields<Engine::Animator::Transition> {
    // A transition must name its target and its parameter, while from may stay empty, which the
    // animator's check accepts.
    static void DescribeFields(Fields<Engine::Animator::Transition>& f) {
        f("from", &Engine::Animator::Transition::from);
        f("to", &Engine::Animator::Transition::to).Required().NotEmpty();
        f("parameter", &Engine::Animator::Transition::parameter).Required().NotEmpty();
        f("value", &Engine::Animator::Transition::value);
    }
};

// The graph as authored: states by name, the default state (the one entered first), bool parameters with
// their values before game code sets them, transitions and the behaviours placed on states.
// The animator's parts are read as records of the fields above.
template <class T>
struct PartCodec {
    // Fills the part in place from its own field description, so a state or transition nested in
    // an animator follows the same field rules as a component.
    static bool Read(Value value, T& out, ReadContext& context) {
        return DescriptionOf<T>().Read(&out, value, context);
    }
    // The braces are added here, around the text of the fields, to mark the part as one nested
    // record.
    static std::string Text(const T& value) { return "{" + DescriptionOf<T>().Text(&value) + "}"; }
};
// Both parts need their Codec declared before the animator's description below, which names the
// fields holding them.
template <>
struct Codec<Engine::Animator::State> : PartCodec<Engine::Animator::State> {};
template <>
struct Codec<Engine::Animator::Transition> : PartCodec<Engine::Animator::Transition> {};

template <>
struct ExternalFields<Engine::Animator> {
    static void DescribeFields(Fields<Engine::Animator>& f) {
        using Engine::Animator;
        f("states", &Animator::states).Required().NotEmpty();
        // The key in the file differs from the member's name, default_.
        f("defaultState", &Animator::default_).Required();
        f("parameters", &Animator::parameters);
        f("transitions", &Animator::transitions);
        f("behaviours", &Animator::behaviours);
        // Checks the names that fields use to refer to each other, which no rule on a single field
        // can do. The first mismatch is returned as the message, and nullopt means the graph is
        // consistent. With states "Idle" and "Run", defaultState "Idle" passes, but a next of
        // "Jump" on "Idle" gives "state 'Idle' goes on to 'Jump', which is not a state".
        f.Check([](const Animator& a) -> std::optional<std::string> {
            auto known = [&a](const std::string& name) { return a.states.find(name) != a.states.end(); };
            if (!known(a.default_)) return "defaultState '" + a.default_ + "' is not a state";
            for (const auto& [name, state] : a.states)
                if (!state.next.empty() && !known(state.next))
                    return "state '" + name + "' goes on to '" + state.next + "', which is not a state";
            // Either end can cause this message, which quotes the target in both cases. An empty
            // from is skipped, but an empty to would have to be a state's name.
            for (const Animator::Transition& t : a.transitions)
                if (!known(t.to) || (!t.from.empty() && !known(t.from)))
                    return "a transition to '" + t.to + "' names a state that does not exist";
            // The key of each entry is the state that its list of behaviours belongs to.
            for (const auto& [name, list] : a.behaviours)
                if (!known(name)) return "behaviours are placed on '" + name + "', which is not a state";
            return std::nullopt;
        });
    }
};

template <>
struct ExternalFields<Engine::BoxCollider> {
    // None of these fields is Required, so a file may give only those it wants to set.
    static void DescribeFields(Fields<Engine::BoxCollider>& f) {
        f("isTrigger", &Engine::BoxCollider::isTrigger);
        f("center", &Engine::BoxCollider::center);
        f("size", &Engine::BoxCollider::size);
    }
};

template <>
struct ExternalFields<Engine::Camera> {
    static void DescribeFields(Fields<Engine::Camera>& f) {
        f("fieldOfView", &Engine::Camera::fieldOfView);
        f("nearClipPlane", &Engine::Camera::nearClipPlane);
        f("farClipPlane", &Engine::Camera::farClipPlane);
        f("orthographic", &Engine::Camera::orthographic);
        f("orthographicSize", &Engine::Camera::orthographicSize);
        f("pixelWidth", &Engine::Camera::pixelWidth);
        f("pixelHeight", &Engine::Camera::pixelHeight);
    }
};

template <>
struct ExternalFields<Engine::Rigidbody> {
    static void DescribeFields(Fields<Engine::Rigidbody>& f) { f("isKinematic", &Engine::Rigidbody::isKinematic); }
};

template <>
struct ExternalFields<Engine::AudioSource> {
    static void DescribeFields(Fields<Engine::AudioSource>& f) {
        f("volume", &Engine::AudioSource::volume);
        f("clip", &Engine::AudioSource::clip);
    }
};

template <>
struct ExternalFields<Engine::ParticleSystem> {
    // Nothing can be set from a file, yet the description has to exist because Register<T> takes
    // DescriptionOf<T>() for every type.
    static void DescribeFields(Fields<Engine::ParticleSystem>&) {}
};

template <>
struct ExternalFields<Engine::Renderer> {
    // A template on the described class, so that a class derived from Renderer can list these same
    // fields in its own set. A field added here reaches ParticleSystemRenderer too.
    template <class C>
    static void DescribeFields(Fields<C>& f) {
        f("sharedMaterial", &Engine::Renderer::sharedMaterial);
        f("sortingLayerName", &Engine::Renderer::sortingLayerName);
        f("sortingOrder", &Engine::Renderer::sortingOrder);
    }
};

template <>
struct ExternalFields<Engine::ParticleSystemRenderer> {
    static void DescribeFields(Fields<Engine::ParticleSystemRenderer>& f) {
        // C is deduced as ParticleSystemRenderer, and the pointers to Renderer's members apply to
        // it through inheritance.
        ExternalFields<Engine::Renderer>::DescribeFields(f);
    }
};

} // namespace Platform::Fields

namespace Platform::SceneData {

// The strings are what scene data must write, so changing one breaks the files that use it.
// Calling this again on the same registry adds nothing, as each name is already held by the same
// class. The results are not looked at: a name taken by another class is logged by the registry
// and the remaining types are still registered. State behaviours are not added here and need
// RegisterBehaviour before an animator naming them is read.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Engine::Animator>("Animator");
    registry.Register<Engine::BoxCollider>("BoxCollider");
    registry.Register<Engine::Camera>("Camera");
    registry.Register<Engine::Rigidbody>("Rigidbody");
    registry.Register<Engine::Renderer>("Renderer");
    registry.Register<Engine::ParticleSystem>("ParticleSystem");
    registry.Register<Engine::ParticleSystemRenderer>("ParticleSystemRenderer");
    registry.Register<Engine::AudioSource>("AudioSource");
}

} // namespace Platform::SceneData
