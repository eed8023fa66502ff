#pragma once

#include <string>

namespace Tamsel::Frameworks::Clans {

// PLACEHOLDER of the clan framework's member interface: only what the JSON system's clan converter needs.
// The clan framework replaces it when it lands.
class IClanMember {
public:
    virtual ~IClanMember() = default;
    virtual const std::string& GetNick() const = 0;
    virtual void SetNick(std::string value) = 0;
    virtual int GetElo() const = 0;
    virtual void SetElo(int value) = 0;
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int value) = 0;
};

} // namespace Tamsel::Frameworks::Clans
