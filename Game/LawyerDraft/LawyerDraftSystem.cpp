/*
 * Runs the draft as a countdown. Initialize must come first, since it creates the model and stores
 * the registry; without a model, ticking, drafting and loading do nothing. Tick lowers the timer,
 * and at zero GenerateCandidates fires the unhired candidates, asks the registry for new lawyers
 * and restarts the countdown. The registry calls back through the removal listener when a lawyer
 * goes, which keeps the list free of dangling references.
 */
#include "Game/LawyerDraft/LawyerDraftSystem.h"

#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Settings/BalanceSettings.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

namespace {

// No static model, no configuration or one of another type gives 0, which means no video
// refreshes.
std::int32_t MaxVideoDraftRefresh(const BrovanGameStaticModel* staticModel) {
    const auto configuration = staticModel ? staticModel->GetConfiguration() : nullptr;
    const auto* game = dynamic_cast<const Core::Game::Settings::BrovanConfigurationStaticModel*>(configuration.get());
    return game ? game->max_video_draft_refresh : 0;
}

} // namespace

LawyerDraftSystem::LawyerDraftSystem(Platform::DI::DiContainer& container)
    : LawyerDraftSystem(Collaborators{
          container.Resolve<ILawyerHiringSystem>(), container.Resolve<Settings::BalanceSettings>(),
          [staticModel = container.TryResolve<BrovanGameStaticModel>()] { return MaxVideoDraftRefresh(staticModel); },
          container.TryResolve<Core::Game::Utils::ITimeProvider>(),
          container.TryResolve<Bonuses::BrovanBonusesService>()}) {}

void LawyerDraftSystem::Initialize(LawyersSystem& registry) {
    lawyersSystem = &registry;
    // A hired candidate whose lawyer is fired leaves the list: nothing reads a lawyer that is gone.
    registry.SetRemovalListener([this](const LawyerController& lawyer) { DropCandidateOf(lawyer); });
    model = std::make_unique<LawyerDraftModel>();
    // Read here and not in the constructor, so the configuration is consulted only once the draft
    // starts.
    maxRefreshWithVideo = c.maxVideoDraftRefresh ? c.maxVideoDraftRefresh() : 0;
    leftRefreshWithVideo = maxRefreshWithVideo;
}

void LawyerDraftSystem::Dispose() {
    // Comes first because firing the candidates needs both the model and the registry pointer
    // released below.
    ClearDraft();
    model.reset();
    // The listener captures this, so it must not stay in a registry that may outlive the draft.
    if (lawyersSystem) lawyersSystem->SetRemovalListener(nullptr);
    lawyersSystem = nullptr;
}

void LawyerDraftSystem::DropCandidateOf(const LawyerController& lawyer) {
    if (!model) return;
    // Matched by the controller's address; the remaining candidates keep their order.
    std::erase_if(model->Candidates, [&lawyer](const auto& candidate) { return &candidate->Candidate() == &lawyer; });
}

void LawyerDraftSystem::Tick(float deltaTime) {
    if (!model) return;
    timeLeft -= deltaTime;
    // The overshoot is dropped: 1800 s against a 600 s timer gives one draft and a full new
    // interval.
    if (timeLeft <= 0.0f) GenerateCandidates();
    CheckRenewLeftVideos();
}

const std::vector<std::unique_ptr<LawyerDraftCandidate>>& LawyerDraftSystem::DraftCandidates() const {
    // A shared empty list, so the returned reference stays valid when there is no model.
    static const std::vector<std::unique_ptr<LawyerDraftCandidate>> none;
    return model ? model->Candidates : none;
}

void LawyerDraftSystem::GenerateCandidates() {
    if (!model) return;
    ClearDraft();
    const std::int32_t count = GetNumberOfCandidates();
    // A lawyer the registry fails to create is skipped, so the draft can be shorter than count.
    for (std::int32_t i = 0; i < count; ++i)
        if (LawyerController* lawyer = lawyersSystem->CreateLawyerForDraft(DRAFT_PREFIX))
            model->Candidates.push_back(std::make_unique<LawyerDraftCandidate>(*lawyer, c.hiringSystem));
    timeLeft = GetSecondsBetweenDraftRefresh();
}

void LawyerDraftSystem::ClearDraft() {
    if (!model) return;
    // Taken out of the list first: firing a candidate must not meet its own entry again.
    std::vector<std::unique_ptr<LawyerDraftCandidate>> candidates = std::move(model->Candidates);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    model->Candidates.clear();
    for (const auto& candidate : candidates)
        if (!candidate->Hired()) lawyersSystem->FireLawyer(candidate->Candidate());
}

void LawyerDraftSystem::RefreshCandidatesWithVideo() {
    // A video watched with no refresh left changes nothing.
    if (leftRefreshWithVideo <= 0) return;
    --leftRefreshWithVideo;
    // Restarts the timer as well, so a video also postpones the next timed draft.
    GenerateCandidates();
}

std::int32_t LawyerDraftSystem::GetNumberOfCandidates() const {
    // The sum stops at the integer limits instead of wrapping round.
    return Platform::SaturatingAdd(c.balanceSettings.baseDraftCandidates,
                                   c.bonuses ? c.bonuses->GetLawyerDraftBonusCandidatesAmount() : 0);
}

float LawyerDraftSystem::GetSecondsBetweenDraftRefresh() const {
    return c.balanceSettings.baseSecondsBetweenDraftRefresh *
           (c.bonuses ? c.bonuses->GetLawyerDraftRefreshMultiplier() : 1.0f);
}

// With a stamp of 1,000,000 the renewal waits at 1,086,399 and happens at 1,086,400.
void LawyerDraftSystem::CheckRenewLeftVideos() {
    const std::int32_t now = c.serverClock ? c.serverClock->Time() : 0;
    // In 64 bits: a stored time far from now cannot overflow the difference.
    if (static_cast<std::int64_t>(now) - lastRefreshVideoTimestamp < SECONDS_ON_DAY) return;
    leftRefreshWithVideo = maxRefreshWithVideo;
    // Stamped with the current time, so several missed days give one renewal and the next day
    // counts from here.
    lastRefreshVideoTimestamp = now;
}

LawyerDraftSystemPersistentModel LawyerDraftSystem::GeneratePersistentData() {
    LawyerDraftSystemPersistentModel record;
    // Hired candidates are left out: their lawyers already belong to the registry.
    for (const auto& candidate : DraftCandidates())
        if (!candidate->Hired()) record.candidates.push_back(candidate->GeneratePersistentData());
    record.timeLeft = timeLeft;
    record.videosLeft = leftRefreshWithVideo;
    record.lastTimestamp = lastRefreshVideoTimestamp;
    return record;
}

void LawyerDraftSystem::LoadPersistentData(const LawyerDraftSystemPersistentModel& persistentModel) {
    if (!model) return;
    leftRefreshWithVideo = persistentModel.videosLeft;
    lastRefreshVideoTimestamp = persistentModel.lastTimestamp;
    // Goes before the loop, which appends to the list.
    ClearDraft();
    for (const LawyerDraftCandidatePersistentModel& saved : persistentModel.candidates)
        if (LawyerController* lawyer = lawyersSystem->CreateLawyerFromPersistentModel(saved.lawyer))
            model->Candidates.push_back(std::make_unique<LawyerDraftCandidate>(*lawyer, c.hiringSystem));
    // Set directly, so the saved countdown resumes; a value of 0 makes the next tick replace the
    // loaded candidates.
    timeLeft = persistentModel.timeLeft;
}

} // namespace Tamsel::Brovan::Game::Lawyers
