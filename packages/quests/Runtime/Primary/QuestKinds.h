#pragma once

#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Tamsel::Quests {

// A kind of T made anew per request, found under the id the data names (a quest's kind, a goal's checker).
template <class T>
class IQuestKind {
public:
    virtual ~IQuestKind() = default;
    virtual std::unique_ptr<T> Make() = 0;
};

// The kind whose objects are Cs, made and injected by the container that made the kind.
template <class T, class C>
class QuestKind final : public IQuestKind<T> {
public:
    explicit QuestKind(Platform::DI::DiContainer& container) : container(container) {}
    std::unique_ptr<T> Make() override { return container.Instantiate<C>(); }

private:
    Platform::DI::DiContainer& container;
};

// Binds C as the kind of T under that id.
template <class T, class C>
void BindQuestKind(Platform::DI::DiContainer& container, const std::string& id) {
    container.Bind<IQuestKind<T>>().WithId(id).template To<QuestKind<T, C>>().AsSingle();
}

} // namespace Tamsel::Quests
