/*
 * Declares the two tabs of the lawyer hiring screen, the menu that holds them and the interfaces
 * through which the tabs hand the player's wishes to a listener. The hire tab passes on an amount
 * and a candidate, the staff tab a lawyer, and the bool that comes back tells the tab how to go
 * on. Pages and staff entries live in pools owned by the tabs, while the vectors beside the pools
 * hold plain pointers to the spawned ones. The staff tab needs its SetData before it is shown,
 * because PreShow fills the widgets at once. Between calls a lawyer is remembered by id.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Buttons/VideoButton.h"
#include "Game/UI/Lawyers/LawyerDraftWidgets.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Game/UI/SubMenu.h"
#include "Game/UI/TabSubMenusController.h"
#include "Game/UI/Widgets/PaginationScroll.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
class LawyerDraftCandidate;
class LawyerDraftSystem;
class LawyersSystem;
class UILawyerAdapter;
class ILawyerShouldBeSeasonal;
} // namespace Tamsel::Brovan::Game::Lawyers

namespace Tamsel::Brovan::Game::UI {

// The listener carries out the offer and the tab only learns the outcome. False covers a refusal
// by the candidate as well as an offer that was not made, as when LawyerDraftMenuController finds
// the firm full, so the bool alone does not tell the two apart.
class ILawyerDraftHireSubMenuEventListener {
public:
    virtual ~ILawyerDraftHireSubMenuEventListener() = default;
    // True when the candidate took the offer.
    virtual bool OnClickMakeOffer(double amount, Lawyers::LawyerDraftCandidate& candidate) = 0;
};

// One callback for each action a staff entry can offer. LawyerDraftMenuController answers true to
// a fire or an unassign and false to an assign or a reassign, so in the draft only the first two
// let the tab go on.
class ILawyerDraftStaffSubMenuListener {
public:
    virtual ~ILawyerDraftStaffSubMenuListener() = default;
    // Each answers whether the tab goes on (rebuilds).
    virtual bool OnFire(Lawyers::LawyerController& lawyer) = 0;
    virtual bool OnAssign(Lawyers::LawyerController& lawyer) = 0;
    virtual bool OnUnAssign(Lawyers::LawyerController& lawyer) = 0;
    virtual bool OnReAssign(Lawyers::LawyerController& lawyer) = 0;
    virtual void OnPostHide() = 0;
};

// The draft's tab: one page per candidate in a page scroll, the salary offer raised or lowered in steps inside the
// valid band, the offer made once per candidate, the time to the next draft, and the video refreshes left.
class LawyerDraftHireSubMenu : public SubMenu, public Platform::DI::IInjectable, public IPaginationScrollHandler {
public:
    static constexpr const char* VIDEO_CONTEXT = "REFRESH_DRAFT";
    static constexpr int POOL_SIZE = 6;

    // Reports back through IPaginationScrollHandler, which this tab implements: a swipe arrives as
    // OnSelect with the index of the page.
    Platform::Engine::Ref<PaginationScroll> _paginationScroll;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lawyersParent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _draftOfferParent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _noLawyersParent;
    // The template the pooled pages are copied from. A copy starts with references into this
    // widget's children and has to be relinked before it is filled, which SetLawyer does itself.
    Platform::Engine::Ref<LawyerDetailInfoWidget> _lawyerWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _offerInProgress;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _offerAccepted;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _offerRefused;
    Platform::Engine::Ref<Core::UI::ButtonBase> _reduceSalaryButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> _increaseSalaryButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> _makeOfferButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> _openShopButton;
    Platform::Engine::Ref<VideoButton> _refreshVideoButton;
    Platform::Engine::Ref<Platform::UI::Image> _offerBackground;
    // The channels run from 0 to 255 with alpha last, so all three colours start opaque: white, a
    // green of 102, 204, 102 and a red of 217, 89, 89. DescribeFields lists them as well, which
    // makes these values defaults.
    Platform::Engine::Color32 _defaultBackgroundColor{255, 255, 255, 255};
    Platform::Engine::Color32 _acceptedBackgroundColor{102, 204, 102, 255};
    Platform::Engine::Color32 _refusedBackgroundColor{217, 89, 89, 255};
    Platform::Engine::Ref<Platform::UI::Text> _txtOfferValue;
    Platform::Engine::Ref<Platform::UI::Text> _txtOfferProbabilty;
    Platform::Engine::Ref<Platform::UI::Text> _txtTimeNextDraft;
    Platform::Engine::Ref<Platform::UI::Text> _videosLeftLabel;

    // Ties each member to the key it has in the scene data, so a key renamed here no longer
    // matches data stored under the old one. The base class describes its own fields first. A
    // field marked Required must be set in the scene.
    static void DescribeFields(Platform::Fields::Fields<LawyerDraftHireSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("_paginationScroll", &LawyerDraftHireSubMenu::_paginationScroll).Required();
        f("_lawyersParent", &LawyerDraftHireSubMenu::_lawyersParent).Required();
        f("_draftOfferParent", &LawyerDraftHireSubMenu::_draftOfferParent).Required();
        f("_noLawyersParent", &LawyerDraftHireSubMenu::_noLawyersParent).Required();
        f("_lawyerWidget", &LawyerDraftHireSubMenu::_lawyerWidget).Required();
        f("_offerInProgress", &LawyerDraftHireSubMenu::_offerInProgress).Required();
        f("_offerAccepted", &LawyerDraftHireSubMenu::_offerAccepted).Required();
        f("_offerRefused", &LawyerDraftHireSubMenu::_offerRefused).Required();
        f("_reduceSalaryButton", &LawyerDraftHireSubMenu::_reduceSalaryButton).Required();
        f("_increaseSalaryButton", &LawyerDraftHireSubMenu::_increaseSalaryButton).Required();
        f("_makeOfferButton", &LawyerDraftHireSubMenu::_makeOfferButton).Required();
        // From here on no field is Required. A scene may leave out the shop button, the video
        // button, the background and the texts, so test these references before using them.
        f("_openShopButton", &LawyerDraftHireSubMenu::_openShopButton);
        f("_refreshVideoButton", &LawyerDraftHireSubMenu::_refreshVideoButton);
        f("_offerBackground", &LawyerDraftHireSubMenu::_offerBackground);
        f("_defaultBackgroundColor", &LawyerDraftHireSubMenu::_defaultBackgroundColor);
        f("_acceptedBackgroundColor", &LawyerDraftHireSubMenu::_acceptedBackgroundColor);
        f("_refusedBackgroundColor", &LawyerDraftHireSubMenu::_refusedBackgroundColor);
        f("_txtOfferValue", &LawyerDraftHireSubMenu::_txtOfferValue);
        f("_txtOfferProbabilty", &LawyerDraftHireSubMenu::_txtOfferProbabilty);
        f("_txtTimeNextDraft", &LawyerDraftHireSubMenu::_txtTimeNextDraft);
        f("_videosLeftLabel", &LawyerDraftHireSubMenu::_videosLeftLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The pointer is not owned and may be null. LawyerDraftMenuController sets itself here on
    // initialize and puts null back on dispose, so that the tab keeps no pointer to a controller
    // that has gone.
    void SetListener(ILawyerDraftHireSubMenuEventListener* listener) { _listener = listener; }

    void Initialize() override;
    void Dispose() override;
    void PreShow() override;
    void PostHide() override;
    void SubscribeToEvents() override;
    void UnSubscribeToEvents() override;
    void Tick(float deltaTime) override;

    void RefreshCandidates();
    // The page at index becomes the selected one (the swipe's answer); one outside the pages does nothing.
    void OnSelect(int index) override;
    // The interface asks for it, but positions between pages change nothing here; only a page that
    // becomes selected counts.
    void OnScroll(float /*position*/) override {}
    void IncreaseSalary();
    void ReduceSalary();
    void MakeOffer();
    // A refresh video watched: new candidates, one refresh fewer.
    void OnRefreshVideoWatched();

    // Starts at -1, which is no valid index into Pages(), so check it before using it as one.
    int SelectedIndex() const { return _selectedIndex; }
    double CurrentSalary() const { return _currentSalary; }
    double SalaryIncrement() const { return _salaryIncrement; }
    // The spawned pages, in candidate order.
    const std::vector<LawyerDetailInfoWidget*>& Pages() const { return _lawyers; }

private:
    // The candidate of the selected page, found again by its lawyer's id; null when it is gone.
    Lawyers::LawyerDraftCandidate* CurrentCandidate() const;
    void RefreshSelectedLawyer();
    void RefreshOfferPanel();
    void RefreshVideoCounters();
    void DespawnPages();

    // Borrowed from whoever injects it, and null until Inject has run.
    Platform::DI::DiContainer* _container = nullptr;
    ILawyerDraftHireSubMenuEventListener* _listener = nullptr;
    // Owns the page widgets that _lawyers points to. Those pointers are only good while the pool
    // lives; _lawyers is declared after it and is therefore destroyed first.
    std::unique_ptr<Frameworks::Pools::InternalPool<LawyerDetailInfoWidget>> _lawyerWidgetPool;
    std::vector<LawyerDetailInfoWidget*> _lawyers;
    int _selectedIndex = -1;
    // The key by which CurrentCandidate finds the candidate again. After the list of candidates
    // changes, the same index may mean another lawyer, while the id does not.
    std::int32_t _currentLawyerId = -1;
    double _currentSalary = 0.0;
    double _salaryIncrement = 0.0;
    // Starts at the largest float, so the first reading of the countdown can never be above the
    // remembered one.
    float _lastTimeLeft = std::numeric_limits<float>::max();
    // Identifies the video button's registration so that the same one can be removed later; it
    // starts at 0, like the click listeners of the widgets.
    int _videoListener = 0;
};

// The hired lawyers' tab, those with an office and those without, each with its action. Its second mode serves
// the assign-lawyer menu of an office.
class LawyerDraftStaffSubMenu : public SubMenu,
                                public Platform::DI::IInjectable,
                                public ILawyerDetailStaffWidgetListener {
public:
    // The numbers are fixed because _menuMode holds the mode as a plain int and Mode() casts it
    // back. Renumbering would change what values already set in a scene mean.
    enum class eStaffMenuMode { STAFF_MENU = 0, ASSIGN_MENU = 1 };
    // GetAction picks one for each lawyer. The first four correspond to the callbacks of
    // ILawyerDraftStaffSubMenuListener; ERROR has no callback.
    enum class eStaffAction { FIRE = 0, UNASSIGN = 1, ASSIGN = 2, REASSIGN = 3, ERROR = 4 };
    static constexpr int POOL_SIZE = 5;

    // Only 0 and 1 name a mode. The default 0 gives the staff tab of the draft, and 1 turns the
    // same class into the assign menu of an office.
    int _menuMode = 0;
    Platform::Engine::Ref<LawyerDetailStaffWidget> _lawyerWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _gridUnassigned;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _gridAssigned;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _emptyWithout;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _emptyWith;

    static void DescribeFields(Platform::Fields::Fields<LawyerDraftStaffSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("_menuMode", &LawyerDraftStaffSubMenu::_menuMode);
        f("_lawyerWidget", &LawyerDraftStaffSubMenu::_lawyerWidget).Required();
        f("_gridUnassigned", &LawyerDraftStaffSubMenu::_gridUnassigned).Required();
        f("_gridAssigned", &LawyerDraftStaffSubMenu::_gridAssigned).Required();
        f("_emptyWithout", &LawyerDraftStaffSubMenu::_emptyWithout).Required();
        f("_emptyWith", &LawyerDraftStaffSubMenu::_emptyWith).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The hired lawyers are read from the register at each fill; the one to compare is kept by id.
    void SetData(ILawyerDraftStaffSubMenuListener* listener, const Lawyers::LawyerController* lawyerToCompare);

    void Initialize() override;
    void Dispose() override;
    // Runs at each show, so the listener and the lawyer to compare must already be set:
    // LawyerDraftMenuController calls SetData before ShowMenu. PostHide takes the widgets down
    // again, which keeps fills and disposals in pairs.
    void PreShow() override { FillWidgets(); }
    void PostHide() override { DisposeWidgets(); }
    // Nothing to subscribe at the level of the tab: clicks arrive through
    // ILawyerDetailStaffWidgetListener, which each widget receives in its own SetData.
    void SubscribeToEvents() override {}
    void UnSubscribeToEvents() override {}

    // Needed when a lawyer leaves or changes office while the tab shows, because the entries do
    // not follow such changes themselves. LawyerDraftMenuController calls it after an unassign.
    void RefreshWidgets();
    void DisposeWidgets();
    void FillWidgets();
    eStaffMenuMode Mode() const { return static_cast<eStaffMenuMode>(_menuMode); }
    eStaffAction GetAction(const Lawyers::LawyerController& lawyer) const;
    void OnLawyerClicked(LawyerDetailStaffWidget& widget) override;
    void OnLawyerInfoClicked(LawyerDetailStaffWidget& widget) override;

private:
    // Takes the id by value, so it still names the same lawyer after a rebuild has given the
    // widget to another one.
    void Clicked(std::int32_t lawyerId);

    Platform::DI::DiContainer* _container = nullptr;
    ILawyerDraftStaffSubMenuListener* _listener = nullptr;
    // The value -1 stands for no comparison. With an id the tab holds no pointer to a lawyer who
    // may be fired before the next fill.
    std::int32_t _lawyerToCompareId = -1;
    // One pool per grid, each with its own list of spawned widgets below. A widget has to go back
    // to the pool it came from, so the lists must not be mixed.
    std::unique_ptr<Frameworks::Pools::InternalPool<LawyerDetailStaffWidget>> _unassignedPool;
    std::unique_ptr<Frameworks::Pools::InternalPool<LawyerDetailStaffWidget>> _assignedPool;
    std::vector<LawyerDetailStaffWidget*> _createdWidgetsAssigned;
    std::vector<LawyerDetailStaffWidget*> _createdWidgetsUnassigned;
};

// The lawyer draft: the hire tab and the staff tab, with the draft's skills button.
class LawyerDraftMenu : public BrovanSkillMenu {
public:
    static constexpr const char* SHOW_ZONE_TYPE = "LawyerDraft";

    Platform::Engine::Ref<TabSubMenusController> _tabs;
    Platform::Engine::Ref<LawyerDraftHireSubMenu> _hireSubMenu;
    Platform::Engine::Ref<LawyerDraftStaffSubMenu> _staffSubMenu;
    Platform::Engine::Ref<Platform::UI::Text> _textStaffTab;

    static void DescribeFields(Platform::Fields::Fields<LawyerDraftMenu>& f) {
        BrovanSkillMenu::DescribeFields(f);
        f("_tabs", &LawyerDraftMenu::_tabs).Required();
        f("_hireSubMenu", &LawyerDraftMenu::_hireSubMenu).Required();
        f("_staffSubMenu", &LawyerDraftMenu::_staffSubMenu).Required();
        // Not Required, so a scene without this label simply has no place for the staff count.
        f("_textStaffTab", &LawyerDraftMenu::_textStaffTab);
    }

    // "<UI_DRAFT_STAFF> count/max" on the staff tab; the skills of the draft.
    void SetData(int staffCount, int staffMax);
    // The reference may be empty. LawyerDraftMenuController tests the result of Hire() and Staff()
    // before each use, and new callers should too.
    LawyerDraftHireSubMenu* Hire() const { return _hireSubMenu.Get(); }
    LawyerDraftStaffSubMenu* Staff() const { return _staffSubMenu.Get(); }
    TabSubMenusController* Tabs() const { return _tabs.Get(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;
    void PreHide() override;
};

} // namespace Tamsel::Brovan::Game::UI
