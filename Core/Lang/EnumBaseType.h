#pragma once

#include "Platform/Common/Object.h"
#include "Platform/Common/TypeName.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Lang {

class EnumBaseType;

// A member of an enumeration class by its declared field name.
struct EnumField {
    std::string_view name;
    const EnumBaseType* member;
};

// The base of enumeration classes whose members are objects with a number and an upper-case name. Numbers
// come from one counter shared by every such class, in the order members are created, so they are not stable
// identifiers: data names members by text.
//
// An enumeration class declares its members as static constants defined inline after the class, in
// declaration order, lists them in a static `Fields()` (its own and those it inherits), and returns its
// default member from GetDefaultValue.
class EnumBaseType : public Platform::Object {
public:
    const int Value;
    const std::string Name;

    std::string ToString() const override { return Name; }

    // -1 when other is null; otherwise other.Value - Value, so sorting by it puts larger numbers first.
    int CompareTo(const EnumBaseType* other) const { return other ? other->Value - Value : -1; }
    bool Equals(const EnumBaseType* other) const { return other && other->Value == Value; }
    // The null-aware equality of two members.
    static bool Equals(const EnumBaseType* a, const EnumBaseType* b) { return a ? a->Equals(b) : b == nullptr; }

    virtual const EnumBaseType& GetDefaultValue() const = 0;

    // The member of U whose field name matches `name` (trimmed, case ignored), as a T; an unknown name logs
    // "<name> is not defined for type <U>" and gives U's default member.
    template <class T, class U = T>
    static const T& Parse(std::string_view name) {
        const EnumBaseType* found = Find(U::Fields(), name);
        if (const T* typed = dynamic_cast<const T*>(found)) return *typed;
        if (found)
            LogUndefined(name, Platform::TypeName<T>());
        else
            LogUndefined(name, Platform::TypeName<U>());
        return static_cast<const T&>(DefaultOf<U>());
    }

    template <class T, class U = T>
    static std::vector<const T*> Parse(std::span<const std::string> names) {
        std::vector<const T*> result;
        result.reserve(names.size());
        for (const auto& name : names) result.push_back(&Parse<T, U>(name));
        return result;
    }

protected:
    explicit EnumBaseType(std::string_view name);
    EnumBaseType(const EnumBaseType&) = delete;
    EnumBaseType& operator=(const EnumBaseType&) = delete;

private:
    template <class U>
    static const EnumBaseType& DefaultOf() {
        // Any member answers for its class's default.
        return U::Fields().front().member->GetDefaultValue();
    }
    static const EnumBaseType* Find(std::span<const EnumField> fields, std::string_view name);
    static void LogUndefined(std::string_view name, const std::string& typeName);
};

inline bool operator==(const EnumBaseType& a, const EnumBaseType& b) { return a.Equals(&b); }

// Raised by nothing: kept for callers that name it.
class EnumBaseParseException : public std::exception {
public:
    explicit EnumBaseParseException(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

} // namespace Tamsel::Lang
