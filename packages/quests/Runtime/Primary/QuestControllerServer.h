#pragma once

#include "packages/quests/Runtime/Primary/QuestController.h"

namespace Tamsel::Quests {

// A quest the server decides: its completion is the record's, told once, at the first sync that brings it
// completed (never for a record that was completed when the quest was made).
class QuestControllerServer : public QuestController {
public:
    using QuestController::QuestController;

    void SyncWithServer() override;
    void Init() override { _hasNotifiedCompleted = _model->is_completed.Value(); }

private:
    bool _hasNotifiedCompleted = false;
};

} // namespace Tamsel::Quests
