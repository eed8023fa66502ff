#pragma once

#include "Core/Game/Json/JsonCodec.h"
#include "Platform/Reactive/Reactive.h"

#include <string>

namespace Tamsel::Json {

// A reactive text as its plain string, read like ReactiveIntConverter (a null reads as "").
class ReactiveTextConverter {
public:
    static void Write(const Platform::Reactive::Reactive<std::string>& value, Writer& w) { w.String(value.Value()); }
    static void Read(const Node& node, Platform::Reactive::Reactive<std::string>& target, Reader& r) {
        std::string value;
        Codec<std::string>::Read(node, value, r);
        target.SetValue(std::move(value));
    }
};

template <>
struct Codec<Platform::Reactive::Reactive<std::string>> : ReactiveTextConverter {};

} // namespace Tamsel::Json
