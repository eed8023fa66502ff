#pragma once

#include "Core/Frameworks/MVC/IUpdatableView.h"

namespace Tamsel::Frameworks::MVC {

class IModel;

// Hands out views for models and takes them back.
class IController {
public:
    virtual ~IController() = default;
    virtual IUpdatableView<>* Show(IModel* model) = 0;
    virtual bool FreeView(IModel* model) = 0;
    virtual bool FreeView(IUpdatableView<>* view) = 0;
};

} // namespace Tamsel::Frameworks::MVC
