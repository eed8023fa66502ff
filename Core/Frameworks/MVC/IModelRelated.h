#pragma once

namespace Tamsel::Frameworks::MVC {

class IModel;

// Something that shows a model, reached without knowing the model's type.
class IModelRelated {
public:
    virtual ~IModelRelated() = default;
    virtual IModel* BaseModel() const = 0;
    virtual void SetBaseModel(IModel* model) = 0;
};

} // namespace Tamsel::Frameworks::MVC
