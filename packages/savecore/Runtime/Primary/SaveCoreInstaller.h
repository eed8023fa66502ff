#pragma once

#include "Core/Game/Server/CallFactory.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/savecore/Runtime/Primary/GameSaveSerializerService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/savecore/Runtime/Primary/SaveCoreAdapter.h"
#include "packages/savecore/Runtime/Primary/SaveService.h"
#include "packages/savecore/Runtime/Secondary/CallLoadData.h"
#include "packages/savecore/Runtime/Secondary/CallSaveData.h"
#include "packages/savecore/Runtime/Secondary/SaveRemoteServiceCore.h"
#include "packages/savecore/Runtime/Secondary/SaveTimeReaderCore.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Save {

// The save core for the root T, all single instances: the service (as ISaveService and as the storage layer's
// listener), the remote service, the time reader, the serializer, the adapter and the creators of the two
// save calls. The context binds what they use: SaveSettings, the game's IPersistentModelGeneratorService<T>,
// the player profile, the preferences, the world, the JSON system and the server connection; the secrets
// (SecretSettings) when they are not to be read from the secrets file.
template <class T>
class SaveCoreInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override {
        container.Bind<SaveService<T>, ISaveService, ISaveEventListener>().template To<SaveService<T>>().AsSingle();
        container.BindInterfacesTo<SaveRemoteServiceCore>().AsSingle();
        container.Bind<ISaveTimeReader>().To<SaveTimeReaderCore>().AsSingle();
        container.Bind<GameSaveSerializerService<T>>().AsSingle();
        container.Bind<SaveCoreAdapter>().AsSingle();
        Core::CallFactory::BindCreatorOf<CallSaveData>(container);
        Core::CallFactory::BindCreatorOf<CallLoadData>(container);
    }
};

} // namespace Tamsel::Save
