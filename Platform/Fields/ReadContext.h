#pragma once

#include "Platform/Fields/FieldRules.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Fields {

class IReferences;

// The state of one read: where in the file it is (for messages), the first failure, the rules of the field
// being read, and where references go. A read stops at its first failure.
class ReadContext {
public:
    explicit ReadContext(IReferences* references = nullptr) : references_(references) {}
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    // Marks a step into the file while it lives.
    class [[nodiscard]] Scope {
    public:
        ~Scope() { context->segments.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ReadContext;
        explicit Scope(ReadContext& context) : context(&context) {}
        ReadContext* context;
    };

    Scope Key(std::string_view key);
    Scope Index(std::size_t index);
    // Names what the place holds ("TaskWait"); shown after the place: "objects[2].components[0] (TaskWait)".
    Scope Label(std::string_view label);

    // Records the failure at the current place, unless one is recorded already; returns false.
    bool Fail(std::string_view message);
    bool failed() const { return !error_.empty(); }
    // "<place>: <message>", or the message alone at the top of the file.
    const std::string& error() const { return error_; }
    std::string Place() const;
    // The key of the innermost field being read ("dependencies" while reading one of its elements).
    std::string CurrentKey() const;

    IReferences* references() const { return references_; }

    // The rules of the field being read; its elements and references see them too.
    const FieldRules& rules() const { return *rules_; }
    class [[nodiscard]] RulesScope {
    public:
        ~RulesScope() { context->rules_ = saved; }
        RulesScope(const RulesScope&) = delete;
        RulesScope& operator=(const RulesScope&) = delete;

    private:
        friend class ReadContext;
        RulesScope(ReadContext& context, const FieldRules& rules) : context(&context), saved(context.rules_) {
            context.rules_ = &rules;
        }
        ReadContext* context;
        const FieldRules* saved;
    };
    RulesScope WithRules(const FieldRules& rules) { return RulesScope(*this, rules); }

private:
    struct Segment {
        enum class Kind { Key, Index, Label } kind;
        std::string text;
        std::size_t index = 0;
    };

    IReferences* references_;
    std::vector<Segment> segments;
    std::string error_;
    static const FieldRules noRules;
    const FieldRules* rules_ = &noRules;
};

} // namespace Platform::Fields
