#pragma once

#include "Modules/Trial/Runtime/Secondary/ICourtCamera.h"

namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::Trial {

// The camera moves of the court: besides setting the court up, following a character until released.
class ITrialCamera : public Brovan::Trial::ICourtCamera {
public:
    virtual void LockOnElement(Platform::Engine::SceneObject* element) = 0;
    virtual void Unlock() = 0;
};

} // namespace Tamsel::Brovan::Game::Trial
