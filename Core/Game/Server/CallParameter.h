#pragma once

#include "Core/Game/Json/JsonCodec.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tamsel::Json {
class IJsonSystem;
}

namespace Tamsel::Core {

// One value of a call's parameters: a text, a number, a bool, a text array or any other value with a JSON
// form, written in that form when the request is made. Texts of any kind are kept as std::string, so that a
// literal is sent as a JSON string.
class CallParameter {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, CallParameter>)
    CallParameter(T&& value) : holder(Make(std::forward<T>(value))) {}

    void Write(Json::Writer& writer) const { holder->Write(writer); }
    // The text itself for a text parameter; nullptr for any other kind.
    const std::string* Text() const { return holder->Text(); }
    // The value as text for reports: a text as it is, anything else as its JSON text (empty when it has
    // none).
    std::string ToText(const Json::IJsonSystem& json) const;

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void Write(Json::Writer& writer) const = 0;
        virtual const std::string* Text() const { return nullptr; }
    };
    template <class V>
    struct ValueHolder final : Holder {
        explicit ValueHolder(V v) : value(std::move(v)) {}
        void Write(Json::Writer& writer) const override { Json::Codec<V>::Write(value, writer); }
        const std::string* Text() const override {
            if constexpr (std::is_same_v<V, std::string>)
                return &value;
            else
                return nullptr;
        }
        V value;
    };

    template <class T>
    static std::shared_ptr<const Holder> Make(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<D, std::nullptr_t>) {
            return std::make_shared<ValueHolder<std::string>>(std::string(std::string_view(value)));
        } else {
            static_assert(Json::HasCodec<D>, "a call parameter needs a JSON form (see JsonCodec.h)");
            return std::make_shared<ValueHolder<D>>(std::forward<T>(value));
        }
    }

    // Values are never changed once made, so copies of a parameter list may share them.
    std::shared_ptr<const Holder> holder;
};

} // namespace Tamsel::Core

namespace Tamsel::Json {

// Call parameters are only ever written: a request is made from them, and no text is read back into them.
template <>
struct Codec<Core::CallParameter> {
    static void Write(const Core::CallParameter& value, Writer& w) { value.Write(w); }
    static void Read(const Node&, Core::CallParameter&, Reader& r) { r.Fail("call parameters are never read"); }
};

} // namespace Tamsel::Json
