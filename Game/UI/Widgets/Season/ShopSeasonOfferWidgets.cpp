/*
 * Runs the two season offer cards of the shop: each draws its texts and icons from the season
 * adapter and sends a click on its buy button back to it. A purchase may be answered after the
 * card is gone, so the answer passes through a relay that lives from InitializeInternal to
 * DisposeInternal. The season card is told through the relay's callback, the post-season card
 * through a lambda that first checks whether the relay still exists. Both then raise
 * onPurchaseDone. The post-season card also rewrites its time left on every tick.
 */
#include "Game/UI/Widgets/Season/ShopSeasonOfferWidgets.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::UI {

using ::Tamsel::Core::Game::Utils::TimeExtensionsUtil;

namespace {

void SetSprite(Platform::UI::Image* image, const Season::ISeasonUIAdapter::SpritePtr& sprite) {
    if (!image) return;
    // Without a sprite the whole image object is hidden, so no empty frame or former icon remains;
    // a later sprite shows it again.
    image->gameObject().SetActive(sprite != nullptr);
    if (sprite) image->sprite = sprite->name;
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = text;
}

} // namespace

std::string SeasonTimeLeftText(std::int64_t seconds) {
    // Clamped before the cast to int: -20 becomes 0, and 5,000,000,000 becomes 2,147,483,647
    // instead of being cut to an unrelated number.
    const std::int64_t left = std::clamp<std::int64_t>(seconds, 0, INT32_MAX);
    return TimeExtensionsUtil::ToShortReadableTime(static_cast<int>(left), 3, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                   TimeExtensionsUtil::TIME_UNIT::DAY);
}

ShopSeasonOfferWidget::~ShopSeasonOfferWidget() {
    // The relay's callback captures this. Dropping it here covers a card destroyed without
    // DisposeInternal while someone else still holds the relay.
    if (relay) relay->Drop();
}

void ShopSeasonOfferWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>());
}

void ShopSeasonOfferWidget::InitializeInternal() {
    relay = std::make_shared<SeasonOfferPurchaseRelay>([this] { onPurchaseDone.Invoke(); });
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->Initialize();
}

void ShopSeasonOfferWidget::DisposeInternal() {
    // Drop comes before reset because reset gives up only this card's share; a relay held
    // elsewhere would still call into the card.
    if (relay) relay->Drop();
    relay.reset();
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->Dispose();
}

void ShopSeasonOfferWidget::SubscribeToEventsInternal() {
    // The listener's id is kept so that UnSubscribeToEventsInternal removes exactly this one.
    if (Core::UI::ButtonBase* button = _buyButton.Get())
        buyListener = button->onClick.AddListener([this] { OnBuyButtonClicked(); });
}

void ShopSeasonOfferWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->onClick.RemoveListener(buyListener);
}

void ShopSeasonOfferWidget::SetData(const Season::SeasonOfferContent& content, bool setCustomColors) {
    // The offer is copied, and the same copy is drawn by Refresh and later sent with the purchase.
    offer = content;
    customColors = setCustomColors;
    Refresh();
}

void ShopSeasonOfferWidget::Refresh() {
    const Season::ISeasonUIAdapter* adapter = _seasonUIAdapter;
    if (!adapter) return;
    SetText(_titleLabel, adapter->GetSeasonOfferWidgetTitle(offer));
    SetText(_tagLabel, adapter->GetSeasonOfferTagLabel(offer));
    SetText(_buttonLabel, adapter->GetSeasonOfferButtonTitle(offer));
    SetSprite(_bigIcon.Get(), adapter->GetSeasonOfferBigIconSprite(offer));
    if (!customColors) return;
    if (Platform::UI::Image* background = _background.Get())
        background->color = Platform::Engine::ToColor32(adapter->GetSeasonOfferLightColor(offer));
    if (Platform::UI::Image* pattern = _pattern.Get())
        pattern->color = Platform::Engine::ToColor32(adapter->GetSeasonOfferPatternColor(offer));
}

void ShopSeasonOfferWidget::OnBuyButtonClicked() {
    // Without a relay, before InitializeInternal or after DisposeInternal, a click buys nothing.
    if (_seasonUIAdapter && relay) _seasonUIAdapter->TryPurchaseSeasonOffer(relay, offer);
}

ShopPostSeasonOfferWidget::~ShopPostSeasonOfferWidget() {
    if (relay) relay->Drop();
}

void ShopPostSeasonOfferWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>());
}

void ShopPostSeasonOfferWidget::InitializeInternal() {
    // The facade tells the success through the card's onPurchased; the relay only keeps its listener slot.
    relay = std::make_shared<SeasonOfferPurchaseRelay>(nullptr);
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->Initialize();
}

void ShopPostSeasonOfferWidget::DisposeInternal() {
    // Releasing the relay is what makes the weak pointer in OnBuyButtonClicked expire, so a late
    // success no longer reaches this card. This holds only while nobody else keeps a shared_ptr to
    // the relay.
    relay.reset();
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->Dispose();
}

void ShopPostSeasonOfferWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _buyButton.Get())
        buyListener = button->onClick.AddListener([this] { OnBuyButtonClicked(); });
}

void ShopPostSeasonOfferWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _buyButton.Get()) button->onClick.RemoveListener(buyListener);
}

void ShopPostSeasonOfferWidget::Refresh() {
    const Season::ISeasonUIAdapter* adapter = _seasonUIAdapter;
    if (!adapter) return;
    SetText(_gemsLabel, std::to_string(adapter->GetRemainingSeasonGems()));
    SetSprite(_bigIcon.Get(), adapter->GetPostSeasonOfferBigIconSprite());
    // Asks for as many icons as the card has slots, but may get fewer: with 3 slots and 2 icons
    // the third slot receives null and is hidden.
    const std::vector<Season::ISeasonUIAdapter::SpritePtr> icons =
        adapter->GetLastSeasonSkillSprites(static_cast<int>(_skillIcons.size()));
    for (std::size_t i = 0; i < _skillIcons.size(); ++i)
        SetSprite(_skillIcons[i].Get(), i < icons.size() ? icons[i] : nullptr);
    RefreshTimeLeft();
}

// Only the time is rewritten on a tick; gems and icons wait for Refresh.
void ShopPostSeasonOfferWidget::TickInternal(float) { RefreshTimeLeft(); }

void ShopPostSeasonOfferWidget::RefreshTimeLeft() {
    if (_seasonUIAdapter) SetText(_timeLeftLabel, SeasonTimeLeftText(_seasonUIAdapter->GetPostSeasonRemainingTime()));
}

void ShopPostSeasonOfferWidget::OnBuyButtonClicked() {
    if (!_seasonUIAdapter || !relay) return;
    // The lambda holds the relay weakly, as a shared_ptr in it would keep the relay alive and
    // defeat the check. The check has to come before onPurchaseDone, which is reached through
    // this.
    std::weak_ptr<SeasonOfferPurchaseRelay> alive = relay;
    _seasonUIAdapter->TryPurchasePostSeasonOffer(relay, [this, alive] {
        if (!alive.expired()) onPurchaseDone.Invoke();
    });
}

} // namespace Tamsel::Brovan::Game::UI
