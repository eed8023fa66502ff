/*
 * Places the money effect on a pivot and keeps count of its plays in place of real particles and
 * sound.
 */
#include "Game/People/PeopleMoneyFx.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::People {

void PeopleMoneyFx::BindView(Platform::Engine::Transform& pivot) {
    transform().SetParent(&pivot, false);
    transform().localPosition = glm::vec3(0.0f);
    transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PeopleMoneyFx::Show() {
    gameObject().SetActive(true);
    particlesPlaying_ = true;
    // The counts rise on each Show, even when the effect is already visible, and Hide does not
    // reset them.
    ++particlePlays_;
    ++soundPlays_;
}

void PeopleMoneyFx::Hide() {
    particlesPlaying_ = false;
    gameObject().SetActive(false);
}

} // namespace Tamsel::Brovan::Game::People
