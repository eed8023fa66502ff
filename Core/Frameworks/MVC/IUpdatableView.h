#pragma once

#include "Core/Frameworks/MVC/IModelRelated.h"
#include "Core/Frameworks/MVC/IObjectRelated.h"

namespace Tamsel::Frameworks::MVC {

class IModel;

// IUpdatableView<> is a view of any model, reached through IModel; IUpdatableView<T> a view of T models.
// A view implementing both has one Clean serving both.
template <class T = void>
class IUpdatableView;

template <>
class IUpdatableView<void> : public IObjectRelated, public IModelRelated {
public:
    virtual void UpdateView(IModel* model) = 0;
    virtual void Clean() = 0;
};

template <class T>
class IUpdatableView {
public:
    virtual ~IUpdatableView() = default;
    virtual void UpdateView(T* model) = 0;
    virtual void Clean() = 0;
};

} // namespace Tamsel::Frameworks::MVC
