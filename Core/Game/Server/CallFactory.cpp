/*
 * Maps each call class to the creator that makes it. Creators enter and remove themselves, and the
 * map holds plain pointers that it does not own.
 */
#include "Core/Game/Server/CallFactory.h"

#include "Core/Game/Server/CallBase.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core {

using Platform::Engine::Log;

void CallFactory::Add(std::type_index type, ICallCreator& creator, bool /*ignoreOverwrite*/) {
    // The latest registration wins, which lets a replacement creator take over a class.
    factories.insert_or_assign(type, &creator);
}

void CallFactory::Remove(std::type_index type, const ICallCreator& creator) {
    auto found = factories.find(type);
    // A creator that has been replaced must not remove its successor's entry when it is destroyed,
    // so the pointer is compared too.
    if (found != factories.end() && found->second == &creator) factories.erase(found);
}

std::shared_ptr<CallBase> CallFactory::CreateCall(std::type_index type, const std::string& name) {
    auto found = factories.find(type);
    if (found == factories.end()) {
        Log::Warning("#Server# No call factory is registered for " + name + ".");
        return nullptr;
    }
    return found->second->CreateCall();
}

void CallFactory::ReportWrongType(const std::string& name) {
    Log::Error("#Server# The call factory registered for " + name + " makes calls of another class.");
}

} // namespace Tamsel::Core
