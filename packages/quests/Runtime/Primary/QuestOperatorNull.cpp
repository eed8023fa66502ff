/*
 * Answers a save or a refresh with one info line in the log and does nothing else; each method
 * passes the words that Ignored puts at {0}, so "save" reads "trying to save a disposed
 * QuestSystem".
 */
#include "packages/quests/Runtime/Primary/QuestOperatorNull.h"

#include "Platform/Common/Placeholders.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Quests {

namespace {

void Ignored(std::string_view what) {
    Platform::Engine::Log::Info(Platform::FillPlaceholders(
        "#Quests# Not an error really, but...trying to {0} a disposed QuestSystem. Nothing happens.", {what}));
}

} // namespace

void QuestOperatorNull::Save() { Ignored("save"); }
void QuestOperatorNull::RefreshAllGroups() { Ignored("refresh all groups on"); }
void QuestOperatorNull::RefreshById(const std::string&) { Ignored("refresh one group on"); }

} // namespace Tamsel::Quests
