#include "Platform/Common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Platform {

namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

std::string DemangledName(const std::type_info& type) {
    // Asked for again and again (the container names each type it injects): each type is demangled once. The
    // program has as many entries as it has types.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    const std::lock_guard lock(mutex);
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, Demangle(type)).first;
    return it->second;
}

} // namespace Platform
