#pragma once

#include <string>

namespace Tamsel::Frameworks::MVC {

// A plain record that a view shows, known by a text id.
class IModel {
public:
    virtual ~IModel() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
};

} // namespace Tamsel::Frameworks::MVC
