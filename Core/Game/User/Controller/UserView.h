#pragma once

#include "Core/Frameworks/MVC/View.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Core::User {

// The view that the profile's controller needs as its base requires one; it shows nothing.
class UserView : public Platform::Engine::ClonableComponent<UserView, Frameworks::MVC::View<UserModel>> {
protected:
    void Show(UserModel*) override {}
};

} // namespace Tamsel::Core::User
