#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Engine {

// A material asset: a name and the float properties that game code sets on it ("_Fill", "_Threshold").
// Nothing is drawn; a material only keeps what it is told. Renderers share one material through a
// shared pointer, as they share the asset on the platform.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }

    void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
    // 0 for a property never set, as the platform answers.
    float GetFloat(std::string_view property) const {
        auto found = floats.find(property);
        return found == floats.end() ? 0.0f : found->second;
    }
    bool HasProperty(std::string_view property) const { return floats.find(property) != floats.end(); }
    const std::map<std::string, float, std::less<>>& properties() const { return floats; }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats;
};

} // namespace Platform::Engine
