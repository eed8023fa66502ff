/*
 * Passes the registry's hire, fire and draft events on to statistics, gameplay events, analytics
 * and the menus. Both kinds of hire go through CountHire and differ only in the analytics event.
 * Everything but the menus is optional and tested for null before use. The methods read the lawyer
 * during the call and keep no reference to it, since RemoveLawyer takes a fired lawyer out of the
 * people soon after OnLawyerFired returns.
 */
#include "Game/Lawyers/LawyersSystemEventsListener.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Game/Lawyers/HireLawyerEvents.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/Ports/ILawyersMenus.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

namespace {

// Without a model the rarity is the enum's value 0.
LawyerAttributes::eRarity RarityOf(const LawyerController& lawyer) {
    const LawyerModel* model = lawyer.Lawyer();
    return static_cast<Brovan::LawyerAttributes::eRarity>(model ? model->rarity : 0);
}

} // namespace

LawyersSystemEventsListener::LawyersSystemEventsListener(Platform::DI::DiContainer& container)
    : LawyersSystemEventsListener(Collaborators{container.TryResolve<Statistics::BrovanStatisticsService>(),
                                                container.TryResolve<Brovan::Events::IGameplayEventsListener>(),
                                                container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>(),
                                                container.Resolve<ILawyersMenus>()}) {}

// A lawyer without a model has no type to count, yet the gameplay events still hear of the hire.
void LawyersSystemEventsListener::CountHire(const LawyerController& lawyer) {
    if (c.statistics)
        if (const LawyerModel* model = lawyer.Lawyer()) c.statistics->OnLawyerHired(model->brovanStaticModel.type);
    if (c.gameplayEvents) c.gameplayEvents->OnLawyerHired();
}

void LawyersSystemEventsListener::OnLawyerHired(LawyerController& lawyer) {
    CountHire(lawyer);
    if (c.analytics) c.analytics->SendEvent(HireLawyerEvent(RarityOf(lawyer), eHireLawyerState::ACCEPTED));
}

void LawyersSystemEventsListener::OnGachaLawyerHired(LawyerController& lawyer,
                                                     Brovan::LawyerAttributes::eRarity gachaRarity) {
    CountHire(lawyer);
    // The rarity sent is the one passed in for the spin, not the lawyer's own as in OnLawyerHired.
    if (c.analytics) c.analytics->SendEvent(HireGachaLawyerEvent(gachaRarity, eHireGachaLawyerState::BUY));
}

void LawyersSystemEventsListener::OnLawyerFired(LawyerController& lawyer) {
    c.menus.RefreshDraftMenu();
    if (!lawyer.FromGacha()) {
        c.menus.TryHideLawyerInfoPopup();
        return;
    }
    c.menus.RefreshAllCurrencies();
    // The character is gone by the time the popup has hidden: only its rarity is kept.
    const Brovan::LawyerAttributes::eRarity rarity = RarityOf(lawyer);
    // The callback may run after this call has returned, so it captures the menus and the
    // analytics themselves instead of this; both have to live until the popup has hidden.
    ILawyersMenus& menus = c.menus;
    Tamsel::Analytics::IAnalyticsProvider* analytics = c.analytics;
    c.menus.HideLoadingPopup([&menus, analytics, rarity] {
        menus.TryHideLawyerInfoPopup();
        if (analytics) analytics->SendEvent(HireGachaLawyerEvent(rarity, eHireGachaLawyerState::DECLINE));
    });
}

void LawyersSystemEventsListener::OnLawyerDraftOffer(LawyerController& lawyer) {
    if (c.analytics) c.analytics->SendEvent(HireLawyerEvent(RarityOf(lawyer), eHireLawyerState::OFFER));
}

void LawyersSystemEventsListener::OnLawyerDraftRejected(LawyerController& lawyer) {
    if (c.analytics) c.analytics->SendEvent(HireLawyerEvent(RarityOf(lawyer), eHireLawyerState::REJECTED));
}

} // namespace Tamsel::Brovan::Game::Lawyers
