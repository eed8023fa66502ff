/*
 * Captures the current call stack through the C library and turns each frame into a readable line,
 * demangling C++ names where the symbol text has one.
 */
#include "Platform/Engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Platform::Engine {
namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0x...]"; show the demangled name where there is one.
std::string Describe(std::string_view symbol) {
    auto open = symbol.find('(');
    auto plus = symbol.find('+', open == std::string_view::npos ? 0 : open);
    // The search for '+' starts at the parenthesis, so one in the binary's path is ignored.
    // "app(_Z3foov+0x1f)" gives "foo()", while "app(+0x1f)" has no name and is returned whole.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(symbol);
    std::string mangled(symbol.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : mangled;
}

} // namespace

std::string CurrentStackTrace(int skip) {
    constexpr int maxFrames = 64;
    void* frames[maxFrames];
    int count = backtrace(frames, maxFrames);
    // The strings lie in the same malloc block as the array, so one free releases everything.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    if (!symbols) return text;
    // Index 0 is this function itself; a negative skip counts as 0.
    for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i) {
        text += Describe(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

} // namespace Platform::Engine
