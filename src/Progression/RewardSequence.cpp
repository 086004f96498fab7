/*
 * Presents received rewards page by page over the whole screen. ReceiveRewards resets the state,
 * splits the rewards into pages and opens with a chest, a wagon or the first page.
 * ReceiveNextRewards takes the front page and ShowPage builds it. On card and wagon pages a tap
 * runs the pending continue action, which leads back to ReceiveNextRewards; a part choice gets
 * there through the chooser's callback. When no page is left, OnAllRewardsReceived restores the
 * hub and may close the screen. Named sequences are remembered so that a tap can complete them.
 */
#include "Progression/RewardSequence.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/PartRewardSelector.h"
#include "Progression/PartRewardSelectorNodes.h"
#include "Progression/RewardSequenceItem.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/VizurXPWalletSideButtonNodes.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/NotificationCircle.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/Enums.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Transforms.h"

namespace {

using TweenPtrFloat = tween::TweenerPtr<float>;

// A frame's wait at the start of a show, so that what was just made has been laid out once.
constexpr float kOneFrame = 1.0F / 60.0F;
// How far off screen the side stand-ins wait, and the copy of the bottom bar below the screen.
constexpr float kSideSlide = 200.0F;
constexpr float kBottomBarSlide = 390.0F;

// Matches by the end of the address and takes the first hit. An unknown name gives the default
// card, and so does an empty one, since any string ends with it.
const ScreenDesc& CardDesc(std::string_view name) {
    for (const ScreenDesc* desc : {&kRewardSequenceItemDefault, &kRewardSequenceItemAvatar,
                                   &kRewardSequenceItemLetterXP, &kRewardSequenceItemFeature}) {
        if (desc->address.ends_with(name)) {
            return *desc;
        }
    }
    return kRewardSequenceItemDefault;
}

template <class Made>
Made Eased(Made made, tween::Ease ease) {
    made->SetEase(ease);
    return made;
}

// Changes only the alpha, so the graphic keeps its tint.
void SetAlpha(ui::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

// Moves one axis and reads the other afresh at every step, so an x tween and a y tween can run on
// the same rect together, as in ArcIn. A tween of the whole position would overwrite the other
// axis. The engine reference lets the tween outlive the rect.
TweenPtrFloat AnchorTo(ui::RectTransform& rect, bool vertical, float end, float duration, tween::Ease ease) {
    const engine::Ref<ui::RectTransform> moved(&rect);
    auto move = tween::To<float>(
        [moved, vertical] { return moved ? (vertical ? moved->anchoredPosition().y : moved->anchoredPosition().x) : 0.0F; },
        [moved, vertical](float at) {
            if (moved) {
                const engine::Vector2 now = moved->anchoredPosition();
                moved->SetAnchoredPosition(vertical ? engine::Vector2{now.x, at} : engine::Vector2{at, now.y});
            }
        },
        end, duration);
    move->SetTarget(moved);
    move->SetEase(ease);
    return move;
}

// A chest from somewhere else swings past its place, tilted, rising and dropping, then settles on it upright.
void ArcIn(tween::Sequence& open, ui::RectTransform& chest, engine::Vector2 home) {
    // The moves start at the sequence's present end, after the one-frame wait already in it. The
    // swing takes 0.5 s: x goes to 150 left of home while the chest reaches half size and a 45
    // degree tilt.
    const float swing = open.Duration();
    open.Insert(swing, AnchorTo(chest, false, home.x - 150.0F, 0.5F, tween::Ease::Linear));
    open.Insert(swing, Eased(tween::DOScale(chest, 0.5F, 0.5F), tween::Ease::InCubic));
    open.Insert(swing, Eased(tween::DOLocalRotate(chest, {0.0F, 0.0F, 45.0F}, 0.5F), tween::Ease::OutCubic));
    // The start height is read now, so the chest must already stand at its origin when ArcIn is
    // called. The rise of 0.325 s and the drop of 0.175 s together fill the 0.5 s swing.
    open.Insert(swing, AnchorTo(chest, true, chest.anchoredPosition().y + 100.0F, 0.325F, tween::Ease::OutCubic));
    open.Insert(swing + 0.325F, AnchorTo(chest, true, home.y, 0.175F, tween::Ease::InCubic));
    // Settling takes 0.25 s: x, scale and tilt reach their resting values while y hops 150 up and
    // back in two halves of 0.125 s.
    const float settle = swing + 0.5F;
    open.Insert(settle, AnchorTo(chest, false, home.x, 0.25F, tween::Ease::Linear));
    open.Insert(settle, Eased(tween::DOLocalRotate(chest, {0.0F, 0.0F, 0.0F}, 0.25F), tween::Ease::OutCubic));
    open.Insert(settle, tween::DOScale(chest, 1.0F, 0.25F));
    open.Insert(settle, AnchorTo(chest, true, home.y + 150.0F, 0.125F, tween::Ease::OutCubic));
    open.Insert(settle + 0.125F, AnchorTo(chest, true, home.y, 0.125F, tween::Ease::InCubic));
}

// A one-shot burst under `parent` at a world position; nothing without the splash frames.
void Splash(engine::Transform* parent, engine::Vector3 at, float scale) {
    if (const SpriteProvider* sprites = SpriteProvider::Instance(); sprites != nullptr && parent != nullptr) {
        sprites->CreateSplash(parent, at, scale);
    }
}

engine::Transform* HubRoot() {
    UIController* hub = UIController::Instance();
    return hub != nullptr ? hub->transform() : nullptr;
}

// The screen goes once the copy of the bottom bar has slid away and the backdrop (when fading) is out.
engine::Routine WaitUntilHidden(engine::Ref<MainMenuBottomMenu> copy, engine::Ref<ui::CanvasGroup> fading,
                                std::function<void()> gone) {
    // The arguments are held by value because the routine runs on after Close has returned. This
    // loop ends when the copy is destroyed or when the last step of its slide in
    // MoveIconToRecipient turns it off.
    while (copy && copy->gameObject()->activeSelf()) {
        co_yield CoroutineManager::EndOfFrame;
    }
    // An empty reference, passed when nothing fades, skips this wait.
    while (fading && fading->alpha() > 0.0F) {
        co_yield CoroutineManager::EndOfFrame;
    }
    gone();
}

}  // namespace

RewardSequence::Rewards RewardSequence::RewardsToShow(const Rewards& allRewards) {
    Rewards parts;
    for (const std::shared_ptr<Resource>& reward : allRewards) {
        if (reward == nullptr) {
            continue;
        }
        // Bundles are opened before the filter, so each part is judged on its own and not by the
        // bundle it came in. The compounding at the end then sees only parts meant for this
        // screen.
        for (std::shared_ptr<Resource> part : reward->Unbundle(false)) {
            if (part != nullptr && part->IsForRewardScreen()) {
                parts.push_back(std::move(part));
            }
        }
    }
    return Resource::CompoundResourceList(parts);
}

void RewardSequence::Awake() {
    if (m_CollectClick) {
        // This one listener serves every page; what a tap does next is decided by
        // m_OnClickToContinue.
        m_CollectClick->onClick().RemoveAllListeners();
        m_CollectClick->onClick().AddListener([this] { OnCollectClick(); });
    }
}

// Starts a sequence that a tap can complete. The object's instance id is added to the name:
// "RewardSequence.OpenChest" for object 42 becomes "RewardSequence.OpenChest42", so sequences on
// different objects stay apart. The local pointer is gone on return, so the reference relies on
// the tween library holding the sequence.
tween::Sequence& RewardSequence::AddSkippableSequence(std::string_view id, const engine::Object* forObject) {
    std::string name(id);
    if (forObject != nullptr) {
        name += std::to_string(forObject->GetInstanceID());
    }
    m_SkippableAnimationIDs.insert(name);
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId(std::move(name));
    return *sequence;
}

// Can be called while an earlier list is still up. The old page, card and chooser go first, then
// the request's settings are stored, and only then is the opening chosen: a wagon page at once, a
// chest after 0.1 s, or the first page after 0.25 s.
void RewardSequence::ReceiveRewards(Request request) {
    m_State = OpenCloseState::Opening;
    gameObject()->SetActive(true);
    // Starting over: what the list before left on screen goes, and its pending tap with it.
    if (m_Page != nullptr) {
        engine::Object::Destroy(m_Page->object);
        m_Page.reset();
    }
    engine::Object::Destroy(m_WagonCard);
    // The reference names the component, so its game object is looked up to remove the chooser as
    // a whole.
    engine::Object::Destroy(m_PartChooser.Get() != nullptr ? m_PartChooser->gameObject() : nullptr);
    m_OnClickToContinue = {};
    m_IsBoughtReward = request.isBoughtReward;
    m_ShouldCloseOnFinish = request.shouldCloseOnFinish;
    m_ShouldFadeOnClose = request.shouldFadeOnClose;
    // Only the callbacks are moved out of the request; its reward lists are still read further
    // down.
    m_OnShowComplete = std::move(request.onShowComplete);
    m_OnDoneCallback = std::move(request.onDoneCallback);
    m_OnHiddenCallback = std::move(request.onHiddenCallback);
    m_ChestFlyInOrigin = request.chestFlyInOrigin ? engine::Ref<engine::Transform>(request.chestFlyInOrigin.Get())
                                                  : m_DefaultChestOrigin;
    if (UIController* hub = UIController::Instance()) {
        hub->SwitchDictionaryButton(false, true);
        hub->SwitchInfoButton(false, true);
    }
    rewardscreen::Pages pages = rewardscreen::BuildPages(request.rewardsToShow);
    m_Screens = std::move(pages.screens);
    m_HasPartSelection = pages.hasPartSelection;
    if (m_Background) {
        // A fade still running would write its own alpha over the zero set next.
        tween::Library::Kill(m_Background.Get());
        m_Background->SetAlpha(0.0F);
    }
    if (m_CollectButton) {
        m_CollectButton->SetAlpha(0.0F);
    }
    if (m_CurrencyTargets) {
        for (std::size_t i = 0; i < m_CurrencyTargets->childCount(); ++i) {
            m_CurrencyTargets->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    UIController* hub = UIController::Instance();
    if (hub != nullptr && hub->TopBar) {
        hub->TopBar->EnableWidgets(false);
    }
    const auto topBarCurrency = [](const std::shared_ptr<Resource>& r) { return r->IsTopBarCurrency(); };
    // The top bar stays only when the first page holds a currency it shows. With no pages at all
    // it slides out too.
    if (m_Screens.empty() || std::none_of(m_Screens[0].begin(), m_Screens[0].end(), topBarCurrency)) {
        SlideTopBar(false);
    }
    const bool wagonFirst = !m_Screens.empty() && std::any_of(m_Screens[0].begin(), m_Screens[0].end(),
                                                              [](const auto& r) { return r->IsWagon(); });
    // No opening sequence is made here, so the backdrop stays at alpha 0 behind the wagon card.
    if (wagonFirst) {
        Shown();
        ReceiveNextRewards(false);
        return;
    }
    const RewardContainerType chest =
        rewardscreen::OpeningChest(request.allRewards, request.rewardsToShow, m_IsBoughtReward);
    tween::Sequence& show = AddSkippableSequence("RewardSequence.Show", this);
    show.AppendInterval(kOneFrame);
    if (m_Background) {
        show.Append(tween::DOFade(*m_Background, 1.0F, 0.5F));
    }
    // With a backdrop this comes at about 0.52 s, after the one-frame wait and the 0.5 s fade. The
    // callback inserted below falls at 0.1 or 0.25 s, so the chest or first page is started before
    // Shown runs.
    show.AppendCallback(engine::Ref<engine::Object>(this), [this] { Shown(); });
    show.InsertCallback(chest != RewardContainerType::None ? 0.1F : 0.25F, engine::Ref<engine::Object>(this),
                        [this, chest] {
                            if (chest == RewardContainerType::None) {
                                ReceiveNextRewards(false);
                                return;
                            }
                            // The origin is cleared as it is used, so only the opening chest flies
                            // in from the requested place; chests of later pages use the default
                            // one.
                            engine::Transform* origin = std::exchange(m_ChestFlyInOrigin, {}).Get();
                            StartChestFlyIn(chest, origin, [this] { ReceiveNextRewards(true); });
                        });
}

// The state is set to Open before the caller's callback runs, so the callback already finds the
// screen open.
void RewardSequence::Shown() {
    m_State = OpenCloseState::Open;
    if (UIController* hub = UIController::Instance()) {
        hub->SetUIVisible(false, false, std::nullopt, std::nullopt, false);
    }
    if (m_OnShowComplete) {
        m_OnShowComplete();
    }
}

void RewardSequence::SlideTopBar(bool in) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowTopWidget(in, true);
    }
}

// Moves on by one page. With two pages, the first call leaves one waiting, the second leaves none
// and sets m_IsLastPage, and the third finds the list empty and ends the show.
void RewardSequence::ReceiveNextRewards(bool isComingFromChest) {
    if (m_Screens.empty()) {
        OnAllRewardsReceived();
        return;
    }
    m_CurrentRewards = std::move(m_Screens.front());
    m_Screens.erase(m_Screens.begin());
    m_IsLastPage = m_Screens.empty();
    // This only sends the bar away. Bringing it back is left to the flight of a currency icon or
    // to the end of the show.
    if (std::none_of(m_CurrentRewards.begin(), m_CurrentRewards.end(),
                     [](const auto& r) { return r->IsTopBarCurrency(); })) {
        SlideTopBar(false);
    }
    const rewardscreen::PageKind kind = rewardscreen::KindOf(m_CurrentRewards, m_HasPartSelection);
    // Boxed and part-choice pages have a chest of their own, except right after the opening chest,
    // which would otherwise be followed by a second one for the same page.
    const bool ownChest = kind == rewardscreen::PageKind::Boxed || kind == rewardscreen::PageKind::PartChoice;
    const RewardContainerType chest = ownChest && !isComingFromChest ? rewardscreen::ContainerFor(m_CurrentRewards)
                                                                     : RewardContainerType::None;
    if (chest != RewardContainerType::None) {
        StartChestFlyIn(chest, m_DefaultChestOrigin.Get(), [this] { ShowPage(); });
        return;
    }
    ShowPage();
}

// The kind is worked out again because a chest's callback may call this later; it reads the same
// stored page and flag as ReceiveNextRewards did.
void RewardSequence::ShowPage() {
    switch (rewardscreen::KindOf(m_CurrentRewards, m_HasPartSelection)) {
        case rewardscreen::PageKind::Wagon: ShowWagonCard(); return;
        case rewardscreen::PageKind::Boxed: ShowCardsPage(true); return;
        case rewardscreen::PageKind::PartChoice: ShowPartChoice(); return;
        case rewardscreen::PageKind::Cards: ShowCardsPage(false); return;
    }
}

void RewardSequence::ShowCardsPage(bool boxed) {
    // The collect action holds the page too, so its steps and delay survive m_Page being reset or
    // replaced.
    auto page = std::make_shared<Page>();
    m_Page = page;
    page->isLast = m_IsLastPage;
    auto* pageRect = GameObjects::NewChild<ui::RectTransform>(*m_RewardsParent, "PAGE");
    page->object = engine::Ref<engine::GameObject>(pageRect->gameObject());
    // Anchors in opposite corners with no extra size make the page fill its parent.
    pageRect->SetAnchorMin({0, 0});
    pageRect->SetAnchorMax({1, 1});
    pageRect->SetSizeDelta({0, 0});
    tween::Sequence& fade = AddSkippableSequence("RewardSequence.FadePage", pageRect->gameObject());
    fade.AppendInterval(kOneFrame);
    // Cells are read by the reward's index, so the layout must give at least as many cells as
    // there are rewards.
    const rewardscreen::CardGrid grid = rewardscreen::LayoutCards(m_CurrentRewards.size(), boxed);
    for (std::size_t i = 0; i < m_CurrentRewards.size(); ++i) {
        const std::shared_ptr<Resource>& reward = m_CurrentRewards[i];
        // The holder carries the grid position and scale while the card inside pops from 0 to 1.
        // With a grid scale of 0.8 the card ends at its own scale of 1 and appears at 0.8.
        auto* holder = GameObjects::NewChild<ui::RectTransform>(*pageRect, RewardSequenceItem::TextOf(*reward));
        holder->SetAnchorMin({0.5F, 0.5F});
        holder->SetAnchorMax({0.5F, 0.5F});
        holder->SetSizeDelta({0, 0});
        holder->SetLocalScale(engine::Vector3{grid.scale, grid.scale, grid.scale});
        auto* card = ScreenLoader::Make<RewardSequenceItem>(CardDesc(rewardscreen::CardTemplateFor(*reward, boxed)),
                                                            holder);
        // A card that cannot be made leaves an empty holder, and the rest of the page is still
        // built.
        if (card == nullptr) {
            continue;
        }
        card->SetReward(reward);
        card->transform()->SetLocalScale(engine::Vector3::zero());
        const float at = grid.cells[i].delay;
        fade.Insert(at, Eased(tween::DOAnchorPos(*holder, grid.cells[i].position, 0.3F), tween::Ease::OutBack));
        fade.Insert(at, Eased(tween::DOScale(*card->transform(), 1.0F, 0.3F), tween::Ease::OutBack));
        // Counts icons that will fly, not cards: three of them leave at 0, 0.12 and 0.24 s, and a
        // card without a flight takes up no turn.
        const float flightDelay = 0.12F * static_cast<float>(page->collectSteps.size());
        if (!card->CurrencyIcon) {
            continue;
        }
        auto* icon = card->CurrencyIcon->gameObject()->GetComponent<ui::RectTransform>();
        // The flight is prepared now but runs on the tap. An empty one means the icon has nowhere
        // to go, and it fades out with the page.
        if (Callback flight = icon != nullptr ? CollectRewardIcon(*icon, reward, flightDelay) : Callback{}) {
            // The next page waits for the last icon to set off and 0.9 s more; for three icons
            // that is at least 0.24 + 0.9 = 1.14 s.
            page->handOverDelay = std::max(page->handOverDelay, flightDelay + 0.9F);
            const engine::Ref<ui::RectTransform> flying(icon);
            page->collectSteps.push_back([this, flying, flight = std::move(flight)] {
                if (flying) {
                    // The icon moves from the page to the screen, keeping its world position, or
                    // it would fade and be destroyed with the page.
                    flying->SetParent(transform(), true);
                    flight();
                }
            });
        }
    }
    ShowCollectButton(CollectTerm, [this, page] { CollectPage(page); });
}

void RewardSequence::CollectPage(const std::shared_ptr<Page>& page) {
    engine::GameObject* object = page->object.Get();
    if (object != nullptr) {
        // The steps must run before the fade starts, as they take the flying icons out of the
        // page.
        for (const Callback& step : page->collectSteps) {
            step();
        }
        auto* group = object->GetComponent<ui::CanvasGroup>();
        group = group != nullptr ? group : object->AddComponent<ui::CanvasGroup>();
        tween::DOFade(*group, 0.0F, 0.5F)->OnComplete([page] { engine::Object::Destroy(page->object); });
    }
    // The hand-over is itself skippable, so another tap during the flights brings on the next page
    // at once.
    tween::Sequence& next = AddSkippableSequence("RewardSequence.Next", object);
    next.AppendInterval(page->handOverDelay);
    next.AppendCallback(engine::Ref<engine::Object>(this), [this] { ReceiveNextRewards(false); });
}

void RewardSequence::ShowWagonCard() {
    auto* card = ScreenLoader::Make<RewardSequenceItem>(kRewardSequenceItemWagon, m_RewardsParent.Get());
    if (card == nullptr) {
        // Without a card there would be nothing to tap, so the page is passed over to keep the
        // show going.
        ReceiveNextRewards(false);
        return;
    }
    card->SetReward(m_CurrentRewards.front());
    // Cards() prefers a live page over the wagon card, so the old page has to be let go here.
    m_Page.reset();
    m_WagonCard = engine::Ref<engine::GameObject>(card->gameObject());
    tween::Sequence& show = AddSkippableSequence("RewardSequence.Show", card);
    if (card->m_CanvasGroup) {
        card->m_CanvasGroup->SetAlpha(0.0F);
        show.Append(tween::DOFade(*card->m_CanvasGroup, 1.0F, 0.3F));
    }
    // Copied now because m_IsLastPage changes as pages advance, while the action belongs to this
    // card.
    const bool last = m_IsLastPage;
    show.InsertCallback(0.1F, engine::Ref<engine::Object>(this), [this, last] {
        ShowCollectButton(CollectTerm, [this, last] {
            if (last) {
                // The card stays as the backdrop until the screen closes.
                ReceiveNextRewards(false);
                return;
            }
            // On an earlier page the card goes before the next page is built, so the two do not
            // overlap.
            engine::Object::Destroy(m_WagonCard);
            ReceiveNextRewards(false);
        });
    });
}

// The parts are the player's already: the chooser only makes the picked one the slot's look. While it is up
// the tap area takes no taps, and the backdrop gives way to it.
void RewardSequence::ShowPartChoice() {
    if (UIController* hub = UIController::Instance()) {
        hub->SetUIVisible(false, false, false, std::nullopt, false);
    }
    if (m_CollectClickHitTester) {
        m_CollectClickHitTester->SetRaycastTarget(false);
    }
    // ShowCollectButton turns both the click area and its hit tester on again for the next page
    // that needs a tap.
    SetActive(m_CollectClick.Get(), false);
    auto* chooser = ScreenLoader::Make<PartRewardSelector>(kPartRewardSelector, m_RewardsParent.Get());
    // The show goes on without a choice, which leaves the slot's look as it is.
    if (chooser == nullptr) {
        ReceiveNextRewards(false);
        return;
    }
    m_Page.reset();
    m_PartChooser = engine::Ref<PartRewardSelector>(chooser);
    tween::Sequence& start = AddSkippableSequence("PartRewardSelector.StartAnimation", chooser);
    if (m_Background) {
        start.Insert(0.0F, tween::DOFade(*m_Background, 0.0F, 0.4F));
    }
    engine::Debug::Log("reward screen offers a choice of parts");
    chooser->ShowItemsOption(m_CurrentRewards, start, [this] {
        if (m_Background) {
            // The player may confirm within the 0.4 s fade-out, which would then go on lowering
            // the alpha. Killing it first makes the full backdrop last.
            tween::Library::Kill(m_Background.Get());
            m_Background->SetAlpha(1.0F);
        }
        ReceiveNextRewards(false);
    });
}

// Brings a chest in, opens it and runs `then`, or runs `then` straight away when there is no
// picture. The enum value is the index, so m_Chests must follow the enum's order: BigChest is
// entry 2. With seven pictures, None (7) is out of range and takes the short way.
void RewardSequence::StartChestFlyIn(RewardContainerType kind, engine::Transform* origin, Callback then) {
    const auto index = static_cast<std::size_t>(kind);
    ui::Image* chest = index < m_Chests.size() ? m_Chests[index].Get() : nullptr;
    if (chest == nullptr) {
        then();
        return;
    }
    m_ChestUp = kind;
    // An earlier opening leaves the picture faded out and inactive, so both are put right before
    // it is used again.
    SetAlpha(*chest, 1.0F);
    chest->gameObject()->SetActive(true);
    engine::Transform& moved = *chest->transform();
    tween::Sequence& open = AddSkippableSequence("RewardSequence.OpenChest", chest);
    open.AppendInterval(kOneFrame);
    auto* rect = chest->gameObject()->GetComponent<ui::RectTransform>();
    if (origin != nullptr && rect != nullptr) {
        // try_emplace keeps the first position seen for this chest. If the screen starts over
        // while the chest is in flight, its halfway position is not mistaken for home.
        const engine::Vector2 home = m_OriginalPositions.try_emplace(rect, rect->anchoredPosition()).first->second;
        // Must come before ArcIn, which reads the chest's starting height.
        moved.SetPosition(origin->position());
        moved.SetLocalScale(engine::Vector3{0.2F, 0.2F, 0.2F});
        Splash(HubRoot(), origin->position(), 1.0F);
        ArcIn(open, *rect, home);
        const engine::Ref<ui::RectTransform> placed(rect);
        // Several tweens have written the position by now, so the chest is put exactly on its home
        // before it opens.
        open.AppendCallback(engine::Ref<engine::Object>(this), [placed, home] {
            if (placed) {
                placed->SetAnchoredPosition(home);
            }
        });
    } else {
        // Without an origin the chest appears in place, fading in and growing from 0.6 to full
        // size in 0.3 s.
        moved.SetLocalScale(engine::Vector3{0.6F, 0.6F, 0.6F});
        SetAlpha(*chest, 0.0F);
        open.Append(tween::DOFade(*chest, 1.0F, 0.3F));
        open.Join(Eased(tween::DOScale(moved, 1.0F, 0.3F), tween::Ease::OutBack));
    }
    // The chest opens about 0.87 s in when it flew (one frame, 0.75 s of arc, this 0.1 s), or
    // about 0.42 s in when it only faded in.
    open.AppendInterval(0.1F);
    const engine::Ref<ui::Image> opened(chest);
    open.AppendCallback(engine::Ref<engine::Object>(this), [this, kind, opened, then = std::move(then)] {
        m_ChestUp = RewardContainerType::None;
        AudioManager::PlaySound(rewardscreen::OpeningSound(kind), 1.0F);
        if (opened) {
            // The chest swells and fades on a sequence of its own, so `then` below does not wait
            // for it and the page appears out of the vanishing chest.
            tween::Sequence& vanish = AddSkippableSequence("RewardSequence.OpenChest", opened.Get());
            vanish.Append(Eased(tween::DOScale(*opened->transform(), 1.5F, 0.3F), tween::Ease::OutCubic));
            vanish.Join(tween::DOFade(*opened, 0.0F, 0.3F));
            // The picture is left at 1.5 times its size and alpha 0; the next StartChestFlyIn sets
            // both afresh.
            vanish.AppendCallback(opened, [opened] { opened->gameObject()->SetActive(false); });
        }
        then();
    });
}

RewardContainerType RewardSequence::ChestUp() const { return m_ChestUp; }

void RewardSequence::ShowCollectButton(std::string_view term, Callback onClickToContinue) {
    if (m_CollectClick && !term.empty()) {
        // Inactive children are searched too, since the click area may still be switched off at
        // this point.
        if (auto* label = m_CollectClick->gameObject()->GetComponentInChildren<ui::Text>(true)) {
            TMP_Texts::SetTermCallback(*label, std::string(term));
        }
    }
    if (m_CollectButton) {
        // The tap before may have left a hide animation running, which would work against this
        // one. Show and hide share an id, so either can stop the other. They are not recorded as
        // skippable, so a tap does not complete them.
        tween::Library::Kill(ShowHideButtonAnimationID);
        m_CollectButton->transform()->SetLocalScale(engine::Vector3{0.8F, 0.8F, 0.8F});
        m_CollectButton->SetAlpha(0.0F);
        tween::SequencePtr show = tween::NewSequence();
        show->SetId(std::string(ShowHideButtonAnimationID));
        show->Append(Eased(tween::DOScale(*m_CollectButton->transform(), 1.0F, 0.2F), tween::Ease::InCubic));
        show->Join(Eased(tween::DOFade(*m_CollectButton, 1.0F, 0.2F), tween::Ease::InCubic));
    }
    SetActive(m_CollectClick.Get(), true);
    if (m_CollectClickHitTester) {
        m_CollectClickHitTester->SetRaycastTarget(true);
    }
    // Replaces whatever action was pending. Until one is set, a tap only completes running
    // animations.
    m_OnClickToContinue = std::move(onClickToContinue);
    std::string shown;
    for (const std::shared_ptr<Resource>& reward : m_CurrentRewards) {
        shown += (shown.empty() ? "" : ", ") + RewardSequenceItem::TextOf(*reward);
    }
    engine::Debug::Log("reward screen waits for a tap: " + shown);
}

// A tap first lands everything under way, whose ends may build the next page and set its continue action;
// then it runs whatever continue action is pending by then.
void RewardSequence::OnCollectClick() {
    // Works on a copy because the callbacks that completing sets off can add names to the set
    // while it is being walked. Sequences under newly added names are left to play.
    const std::set<std::string> running = m_SkippableAnimationIDs;
    for (const std::string& id : running) {
        tween::Library::Complete(id, true);
    }
    // This is the case when the tap only cut an animation short and no page is waiting yet.
    if (!m_OnClickToContinue) {
        return;
    }
    if (m_CollectButton) {
        tween::Library::Kill(ShowHideButtonAnimationID);
        tween::SequencePtr hide = tween::NewSequence();
        hide->SetId(std::string(ShowHideButtonAnimationID));
        hide->Append(Eased(tween::DOScale(*m_CollectButton->transform(), 0.6F, 0.2F), tween::Ease::InCubic));
        hide->Join(tween::DOFade(*m_CollectButton, 0.0F, 0.2F));
    }
    // The member is emptied before the call, not after. A wagon's action, for one, can build the
    // next page at once and store a new action, which clearing afterwards would wipe out.
    Callback action = std::exchange(m_OnClickToContinue, {});
    action();
}

ui::RectTransform* RewardSequence::StandInFor(std::string_view id) const {
    if (!m_CurrencyTargets) {
        return nullptr;
    }
    for (std::size_t i = 0; i < m_CurrencyTargets->childCount(); ++i) {
        engine::Transform* child = m_CurrencyTargets->GetChild(i);
        if (child->gameObject()->name() == id) {
            return child->gameObject()->GetComponent<ui::RectTransform>();
        }
    }
    return nullptr;
}

RewardSequence::Callback RewardSequence::CollectRewardIcon(ui::RectTransform& icon,
                                                           const std::shared_ptr<Resource>& reward, float delay) {
    const engine::Ref<ui::RectTransform> flying(&icon);
    ui::RectTransform* standIn = StandInFor(reward->ID());
    const std::optional<float> hintFrom = rewardscreen::HintSlideFrom(reward->ID());
    if (standIn != nullptr && hintFrom) {
        const engine::Ref<ui::RectTransform> to(standIn);
        return [this, flying, to, reward, delay, from = *hintFrom] {
            if (flying && to) {
                MoveAmountToRecipient(*flying, *to, *to, reward, delay, from);
            }
        };
    }
    if (standIn != nullptr && reward->IsXPRation()) {
        auto* wallet = standIn->gameObject()->GetComponentInChildren<VizurXPWalletSideButton>(true);
        wallet = wallet != nullptr ? wallet : ScreenLoader::Make<VizurXPWalletSideButton>(kVizurXPWalletSideButton, standIn);
        if (wallet != nullptr) {
            if (auto* rect = wallet->gameObject()->GetComponent<ui::RectTransform>()) {
                rect->SetAnchorMin({0.5F, 0.5F});
                rect->SetAnchorMax({0.5F, 0.5F});
                rect->SetAnchoredPosition({0.0F, 0.0F});
            }
            wallet->Init(MainMenuButtonID::XPWallet);
        }
        const engine::Ref<ui::RectTransform> to(standIn);
        return [this, flying, to, delay] {
            if (flying && to) {
                MoveIconToRecipient(*flying, *to, *to, {}, delay, false, -kSideSlide, 0.0F, {});
            }
        };
    }
    UIController* hub = UIController::Instance();
    TopBar* bar = hub != nullptr ? hub->TopBar.Get() : nullptr;
    if (TopBarCurrencyWidget* widget = bar != nullptr ? bar->CurrencyWidget(reward->ID()) : nullptr) {
        const engine::Ref<TopBarCurrencyWidget> counter(widget);
        const engine::Ref<TopBar> top(bar);
        return [this, flying, counter, top, delay] {
            if (!flying || !counter || !top || !top->rectTransform) {
                return;
            }
            SlideTopBar(true);
            // Last among its siblings, the counter is drawn over the others while the icon lands
            // on it.
            counter->transform()->SetAsLastSibling();
            // The bar is still sliding in, so the aim is taken with the bar at its resting height
            // of 0, and then 30 lower.
            const engine::Vector2 aim = CenterOfAtPos(*top->rectTransform, counter.Get(), true, 0.0F, -30.0F);
            MoveIconToTarget(*flying, aim, *counter->transform(), [counter] {
                if (counter) {
                    // The counter is refreshed as the icon lands, not when the flight starts.
                    counter->UpdateCurrency();
                }
            }, delay, {});
        };
    }
    const MainMenuButtonID tab = rewardscreen::GetBottomButtonIDFor(*reward);
    if (tab == MainMenuButtonID::None) {
        return {};
    }
    return [this, flying, tab, delay] {
        if (flying) {
            CollectBottomBarFeature(*flying, tab, delay, {});
        }
    };
}

// Finds where something will be once its panel has slid to `anchor`: the panel is put there,
// measured and put back within the one call. For a bar waiting at y = -390 with an anchor of 0,
// the result is the centre it will have at 0, plus the offset along the same axis. With nothing to
// measure, the panel's own centre is used.
engine::Vector2 RewardSequence::CenterOfAtPos(ui::RectTransform& toMove, const engine::Component* measure,
                                              bool vertical, float anchor, float offset) {
    const engine::Vector2 was = toMove.anchoredPosition();
    toMove.SetAnchoredPosition(vertical ? engine::Vector2{was.x, anchor} : engine::Vector2{anchor, was.y});
    engine::Vector2 centre = Transforms::CenterOf(measure != nullptr ? measure : &toMove);
    (vertical ? centre.y : centre.x) += offset;
    toMove.SetAnchoredPosition(was);
    return centre;
}

// After `delay` the icon takes 0.45 s to arrive, shrinking to 0.6 in the first 0.3 s. It is then
// destroyed, `onPunch` runs and the target bounces. `callback` follows 0.5 s after the landing,
// once the 0.3 s bounce is over.
void RewardSequence::MoveIconToTarget(ui::RectTransform& icon, engine::Vector2 iconTargetPos, engine::Transform& target,
                                      Callback onPunch, float delay, Callback callback) {
    tween::Sequence& flight = AddSkippableSequence("CollectBottomBarFeature.MoveIconToTarget", &icon);
    flight.AppendInterval(delay);
    // Keeps the icon's own depth, since only x and y are aimed.
    const engine::Vector3 to{iconTargetPos.x, iconTargetPos.y, icon.position().z};
    flight.Append(Eased(tween::DOScale(icon, 0.6F, 0.3F), tween::Ease::InBack));
    flight.Join(Eased(tween::DOMove(icon, to, 0.45F), tween::Ease::InCubic));
    const engine::Ref<ui::RectTransform> flying(&icon);
    const engine::Ref<engine::Transform> punched(&target);
    flight.AppendCallback(engine::Ref<engine::Object>(this), [flying, onPunch = std::move(onPunch)] {
        // The landing step comes before the bounce below, so a scale that `onPunch` sets on the
        // target is the one the bounce starts from.
        engine::Object::Destroy(flying.Get() != nullptr ? flying->gameObject() : nullptr);
        if (onPunch) {
            onPunch();
        }
    });
    flight.AppendCallback(engine::Ref<engine::Object>(this), [punched] {
        if (punched) {
            tween::DOPunchScale(*punched, engine::Vector3{0.5F, 0.5F, 0.5F}, 0.3F, 1, 1.0F);
        }
    });
    flight.AppendInterval(0.3F + 0.2F);
    if (callback) {
        flight.AppendCallback(engine::Ref<engine::Object>(this), std::move(callback));
    }
}

// Slides a panel in, flies the icon to it and slides the panel out again. Counted from `delay`,
// the panel is in at 0.3 s, the icon sets off at 0.5 s and lands at 0.95 s, and the panel leaves
// between 1.15 and 1.45 s.
void RewardSequence::MoveIconToRecipient(ui::RectTransform& icon, ui::RectTransform& toMove, engine::Component& target,
                                         Callback onPunch, float delay, bool vertical, float offScreen,
                                         float onScreen, Callback callback) {
    const engine::Vector2 now = toMove.anchoredPosition();
    const engine::Vector2 off = vertical ? engine::Vector2{now.x, offScreen} : engine::Vector2{offScreen, now.y};
    const engine::Vector2 on = vertical ? engine::Vector2{now.x, onScreen} : engine::Vector2{onScreen, now.y};
    // A panel already up is not moved back, so a second icon for the same panel does not make it
    // jump.
    if (!toMove.gameObject()->activeSelf()) {
        toMove.SetAnchoredPosition(off);
    }
    toMove.gameObject()->SetActive(true);
    // Must spell the same name AddSkippableSequence builds from the id below and the icon, or the
    // kill would miss an earlier slide of this icon.
    std::string name = "RewardSequence.CollectBottomBarFeature" + std::to_string(icon.GetInstanceID());
    tween::Library::Kill(name);
    tween::Sequence& slide = AddSkippableSequence("RewardSequence.CollectBottomBarFeature", &icon);
    slide.AppendInterval(delay);
    slide.Append(Eased(tween::DOAnchorPos(toMove, on, 0.3F), tween::Ease::OutCubic));
    slide.AppendInterval(0.85F);
    slide.Append(Eased(tween::DOAnchorPos(toMove, off, 0.3F), tween::Ease::InCubic));
    const engine::Ref<ui::RectTransform> moved(&toMove);
    slide.AppendCallback(engine::Ref<engine::Object>(this), [moved] {
        if (moved) {
            // Being inactive marks the panel as off screen for the next use, and WaitUntilHidden
            // waits for it on the bottom bar's copy.
            moved->gameObject()->SetActive(false);
        }
    });
    const engine::Vector2 aim = CenterOfAtPos(toMove, &target, vertical, onScreen, 30.0F);
    // The extra 0.5 s lets the 0.3 s slide-in finish before the icon sets off.
    MoveIconToTarget(icon, aim, *target.transform(), std::move(onPunch), delay + 0.5F, std::move(callback));
}

void RewardSequence::MoveAmountToRecipient(ui::RectTransform& icon, ui::RectTransform& toMove,
                                           engine::Component& target, const std::shared_ptr<Resource>& reward,
                                           float delay, float offScreen) {
    Callback landed;
    if (auto* badge = target.gameObject()->GetComponentInChildren<NotificationCircle>(true)) {
        // The badge counts what the player holds but for what is still in flight.
        auto inFlight = std::make_shared<std::int32_t>(reward->Amount);
        const ResType kind = reward->Type();
        const std::string id = reward->ID();
        // The reward is already counted in what the player holds. With 8 held, 3 of them in
        // flight, the badge shows 5 until the landing sets the flight to 0, then 8. The number is
        // shared because this source and the landing callback both outlive the call.
        badge->ValueSource = [inFlight, kind, id] { return Resource::GetAmountOfKind(kind, id) - *inFlight; };
        badge->UpdateValue(true);
        const engine::Ref<NotificationCircle> counting(badge);
        landed = [counting, inFlight] {
            if (counting) {
                *inFlight = 0;
                counting->UpdateValue(true);
            }
        };
    }
    // Without a badge `landed` stays empty, and the icon flies all the same.
    MoveIconToRecipient(icon, toMove, target, std::move(landed), delay, false, offScreen, 0.0F, {});
}

// The copy is made when first needed and then reused. It sits under this screen, as the hub's own
// bar is hidden meanwhile, and starts inactive so that its first slide begins off screen. The
// result is null when there is no menu to copy.
MainMenuBottomMenu* RewardSequence::MakeBottomBarDummy() {
    if (!m_BottomBarDummy) {
        UIController* hub = UIController::Instance();
        const MainMenuBottomMenu* menu = hub != nullptr && hub->MainMenu ? hub->MainMenu->BottomButtons.Get() : nullptr;
        if (menu == nullptr) {
            return nullptr;
        }
        m_BottomBarDummy = engine::Ref<MainMenuBottomMenu>(menu->MakeCopy(*transform()));
        if (m_BottomBarDummy) {
            m_BottomBarDummy->gameObject()->SetActive(false);
        }
    }
    return m_BottomBarDummy.Get();
}

void RewardSequence::CollectBottomBarFeature(ui::RectTransform& featureIcon, MainMenuButtonID forButton, float delay,
                                             Callback callback) {
    MainMenuBottomMenu* copy = MakeBottomBarDummy();
    auto* bar = copy != nullptr ? copy->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (bar == nullptr) {
        // With no bar to fly to, the icon is dropped and the callback still runs, so whoever waits
        // for it can go on.
        engine::Object::Destroy(featureIcon.gameObject());
        if (callback) {
            callback();
        }
        return;
    }
    if (m_Background) {
        Transforms::MoveInFrontOf(bar, m_Background.Get(), true, true);
    }
    // Ends tweens still running on the copy before its tabs are set up for this icon. Targets go
    // by address, so the pointer is turned into an engine::Object one before its type is dropped.
    tween::Library::Complete(static_cast<const void*>(static_cast<const engine::Object*>(bar)), true);
    MainMenuTabButton* tab = nullptr;
    for (const engine::Ref<MainMenuTabButton>& each : copy->Buttons()) {
        if (!each) {
            continue;
        }
        // Only the wanted tab is lit, and none of the copy's buttons reacts to taps.
        each->SetEnabledActive(each->ID == forButton);
        if (each->Button) {
            each->Button->SetInteractable(false);
        }
        tab = each->ID == forButton ? each.Get() : tab;
    }
    if (!LVDebug::Verify(tab != nullptr, LogTag::Rewards,
                         Strings::Format("Bottom button not found for \"{0}\"", Enums::Name(forButton)))) {
        // The copy is switched off here because no slide will do it, and Close would otherwise
        // wait for it.
        copy->gameObject()->SetActive(false);
        engine::Object::Destroy(featureIcon.gameObject());
        if (callback) {
            callback();
        }
        return;
    }
    // The badge's source is set with -1 for the flight and with 0 in the landing callback, and is
    // refreshed both times.
    tab->InitNotificationValueSource(-1);
    tab->UpdateNotification();
    tab->transform()->SetAsLastSibling();
    const engine::Ref<MainMenuTabButton> lit(tab);
    MoveIconToRecipient(featureIcon, *bar, *tab, [lit] {
        if (lit) {
            lit->SetEnabledActive(true);
            lit->InitNotificationValueSource(0);
            lit->UpdateNotification();
            // Runs before the bounce in MoveIconToTarget, which therefore starts from full size.
            lit->transform()->SetLocalScale(engine::Vector3::one());
        }
    }, delay, true, -kBottomBarSlide, 0.0F, std::move(callback));
}

// Undoes what ReceiveRewards and the pages changed: taps are off, and the top bar, its right
// buttons and its widgets come back. The page data is cleared and the state set before the
// caller's callback runs.
void RewardSequence::OnAllRewardsReceived() {
    if (m_CollectClickHitTester) {
        m_CollectClickHitTester->SetRaycastTarget(false);
    }
    SetActive(m_CollectClick.Get(), false);
    if (UIController* hub = UIController::Instance(); hub != nullptr && hub->TopBar) {
        hub->TopBar->EnableRightButtons(true);
        hub->TopBar->EnableWidgets(true);
    }
    SlideTopBar(true);
    m_Screens.clear();
    m_CurrentRewards.clear();
    m_State = OpenCloseState::Closing;
    engine::Debug::Log("reward screen done");
    // Taken out of the member first, so it runs once for each show.
    if (Callback done = std::exchange(m_OnDoneCallback, {})) {
        done();
    }
    if (m_ShouldCloseOnFinish) {
        Close();
    }
}

void RewardSequence::Close() {
    m_State = OpenCloseState::Closed;
    Callback hidden = std::exchange(m_OnHiddenCallback, {});
    // Holds the game object and the callback by value because it may run from the routine, after
    // this call has returned. The object is destroyed before the caller hears that the screen is
    // hidden.
    const auto gone = [self = engine::Ref<engine::GameObject>(gameObject()), hidden = std::move(hidden)] {
        engine::Object::Destroy(self);
        if (hidden) {
            hidden();
        }
    };
    if (m_Background) {
        // A fade-in still running would raise the alpha that WaitUntilHidden waits to see at 0.
        tween::Library::Kill(m_Background.Get());
    }
    const bool fade = m_ShouldFadeOnClose && m_Background;
    if (fade) {
        tween::DOFade(*m_Background, 0.0F, 0.5F);
    }
    const bool copyUp = m_BottomBarDummy && m_BottomBarDummy->gameObject()->activeSelf();
    // With nothing left to fade or slide away, the screen goes within this call.
    if (!fade && !copyUp) {
        gone();
        return;
    }
    // The backdrop is passed only when it fades. One left at alpha 1 would keep the routine
    // waiting without end.
    CoroutineManager::StartRoutine(WaitUntilHidden(m_BottomBarDummy, fade ? m_Background : engine::Ref<ui::CanvasGroup>(),
                                                   gone));
}

// A live page comes first, then the wagon card; with neither the list is empty.
std::vector<RewardSequenceItem*> RewardSequence::Cards() const {
    engine::GameObject* shown = m_Page != nullptr && m_Page->object ? m_Page->object.Get() : m_WagonCard.Get();
    return shown != nullptr ? shown->GetComponentsInChildren<RewardSequenceItem>() : std::vector<RewardSequenceItem*>{};
}
