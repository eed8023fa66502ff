/*
 * Adopts the server's latest record and announces completion; when no record comes back, the held
 * one stays in use.
 */
#include "packages/quests/Runtime/Primary/QuestControllerServer.h"

#include "packages/quests/Runtime/Secondary/IQuestDataService.h"

namespace Tamsel::Quests {

void QuestControllerServer::SyncWithServer() {
    if (auto current = _dataService ? _dataService->GetQuestServerModel(_model->id) : nullptr)
        _model = std::move(current);
    if (_hasNotifiedCompleted || !_model->is_completed.Value()) return;
    // Set first, so a sync made by the listener stays silent.
    _hasNotifiedCompleted = true;
    TellCompleted();
}

} // namespace Tamsel::Quests
