#pragma once

#include "Core/Game/Json/JsonCodec.h"
#include "Platform/Reactive/Reactive.h"

namespace Tamsel::Json {

// A reactive integer as its plain value. Reading sets the value of the reactive object the target already
// is (populating in place), so its subscribers hear a change; a new record's reactive values are new.
class ReactiveIntConverter {
public:
    static void Write(const Platform::Reactive::Reactive<int>& value, Writer& w) { w.Int(value.Value()); }
    static void Read(const Node& node, Platform::Reactive::Reactive<int>& target, Reader& r) {
        int value = 0;
        Codec<int>::Read(node, value, r);
        target.SetValue(value);
    }
};

template <>
struct Codec<Platform::Reactive::Reactive<int>> : ReactiveIntConverter {};

} // namespace Tamsel::Json
