/*
 * Keeps the wallet's label at the ration balance plus a stored offset and, after a won level,
 * plays a chain of flights that shows XP leaving the wallet. The chain runs AnimateXPRewards,
 * FlyLevelXP, FlyBonusXP, EndTransfer, and hands the same result, lock holder and onFinish from
 * step to step. During it the label is computed from the level's result, not from the live
 * balance. EndTransfer may open the empty-wallet question; a yes there leads through the shop to
 * PaySavedXPAfterShop, which pays rations and grants XP for them. The low-ration tutorial is a
 * separate coroutine that shares the tutorial flags and the press handler.
 */
#include "Progression/VizurXPWalletSideButton.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/EmptyWalletQuestion.h"
#include "Progression/EmptyWalletQuestionNodes.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Shop/NewShop.h"
#include "Shop/NewShopData.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingView.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"
#include "Utilities/Strings.h"

namespace {

constexpr std::string_view kRation = Resource::XP_RATION;
// The id shared by the flights and by the waits that follow them, so completing this one id ends
// both and starts the next step.
constexpr const char* kFly = TopBarCurrencyWidget::ANIMATE_REWARD_TO_WIDGET;
constexpr float kSpread = 200.0F;
constexpr std::array<std::string_view, 3> kDailyRationOffers = {"lt.daily.ration100.ad1", "lt.daily.ration500",
                                                                "lt.daily.ration2000"};

// Missing user data reads as 0, the same as an empty wallet, so NeedsStartLowXPTutorial takes both
// for a low balance.
std::int32_t RationBalance() {
    UserData* user = UserData::GetInstance();
    return user != nullptr && user->SoftCurrency != nullptr ? user->SoftCurrency->GetAmount(kRation) : 0;
}

std::int32_t RationCap() {
    UserData* user = UserData::GetInstance();
    return user != nullptr && user->SoftCurrency != nullptr ? user->SoftCurrency->GetCap(kRation) : 0;
}

bool HasTutorialFlag(std::string_view id) {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->StateFlags != nullptr && user->StateFlags->HasFlag(StateFlagManager::Tutorial, id, false);
}

// Without saveNow the flag is set in memory and the disk write is left to a later save; the
// low-ration tutorial saves at once, the "no_xp" one does not.
void AddTutorialFlag(std::string_view id, bool saveNow) {
    UserData* user = UserData::GetInstance();
    if (user == nullptr || user->StateFlags == nullptr) {
        return;
    }
    user->StateFlags->AddFlag(StateFlagManager::Tutorial, id);
    if (saveNow) {
        user->StateFlags->SaveToDisk(user->PlayFabId);
    }
}

// The pointer to member lets one helper read whichever optional switch the caller names. Without a
// manager the switch counts as off.
bool ServerSwitchOn(std::optional<bool> ServerSettings::*which) {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && ServerSettings::Get(manager->CurrentServerSettings().*which);
}

std::int64_t ServerTimeNow() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr ? manager->GetCurrentServerTimeMiliseconds() : 0;
}

// Null while there is no hub or top bar; the flights then get a null widget and a null end target.
TopBarCurrencyWidget* XPWidget() {
    UIController* hub = UIController::Instance();
    return hub != nullptr && hub->TopBar ? hub->TopBar->CurrencyWidget(Resource::XP) : nullptr;
}

engine::Vector2 PositionOf(const engine::Component* component) {
    if (component == nullptr) {
        return {};
    }
    const engine::Vector3 at = component->transform()->position();
    return {at.x, at.y};
}

// Falls back twice so that the dialog has some text: a missing translation shows the term itself,
// and a text that can't be formatted with the amount is shown unformatted.
std::string FormattedTerm(const std::string& term, std::int32_t amount) {
    const std::string text = loc::Localization::GetTranslation(term).value_or(term);
    try {
        return Strings::Format(text, amount);
    } catch (const std::exception&) {
        return text;
    }
}

const char* BonusFloaterTerm(BonusVizurXPSource source) {
    switch (source) {
        case BonusVizurXPSource::GoldenTicket:
            return "zizazir_bonus_goldenticket_floater";
        case BonusVizurXPSource::AdWatched:
            return "zizazir_bonus_adwatch_floater";
        case BonusVizurXPSource::Diamonds:
            return "zizazir_bonus_diamonds_floater";
    }
    // Reached for a source that has no case above, which gets the general bonus text.
    return "zizazir_bonus_floater";
}

// The widget of the shop that sells the offer, by the id of the item it sells.
const NewShopWidgetData* ShopWidgetSelling(std::string_view offerId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& shop = titleData != nullptr ? titleData->Shop() : nullptr;
    if (shop == nullptr) {
        return nullptr;
    }
    for (const ShopWidgetPtr& widget : shop->widgets) {
        // A null widget gives an empty Json, kept alive by the const reference until the end of
        // the iteration, and it fails the is_object test below.
        const serial::Json& raw = widget != nullptr ? widget->raw : serial::Json();
        // The order of the tests matters: type and presence are checked before each [] on the
        // const Json, so an entry without an item or with an id that is no string is passed over.
        if (raw.is_object() && raw.contains("item") && raw["item"].is_object() && raw["item"].contains("id") &&
            raw["item"]["id"].is_string() && raw["item"]["id"].get<std::string>() == offerId) {
            // Borrowed from the shop's widget list; the caller must not keep it beyond the shop
            // data.
            return widget.get();
        }
    }
    return nullptr;
}

// What keeps the main screen covered: the hub's input held, the task list or the reward screen up.
bool SomethingCoversTheMainScreen() {
    const UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return false;
    }
    const TaskListManager* list = hub->TaskList.Get();
    const RewardSequence* rewards = hub->Kept<RewardSequence>(kRewardSequence);
    return UIController::IsInputBlocked() || (list != nullptr && list->IsOpen()) ||
           (rewards != nullptr && rewards->IsOpeningOrOpen());
}

}  // namespace

// The arguments of one fly-in, gathered so that call sites can name them. The ration flight leaves
// widget null because it lands on the wallet itself, while the XP flights aim at the top bar's
// widget.
struct VizurXPWalletSideButton::Flight {
    float delay = 0.0F;
    std::int32_t amount = 0;
    engine::Transform* endTarget = nullptr;
    engine::Component* widget = nullptr;
    engine::Vector2 sourcePos;
    std::string floaterTerm;
    engine::Vector2 newValueFloaterPos;
};

// Null without an icon; callers that need a target then use the button's own transform.
ui::RectTransform* VizurXPWalletSideButton::XPIcon() const {
    return Icon ? Icon->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

void VizurXPWalletSideButton::OnClick() {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowVizurXPWalletInfoDialog();
    }
    // The exchange clears the mark before the tutorial ends, so a later press opens the dialog and
    // nothing more.
    if (std::exchange(m_EndsTutorialOnPress, false)) {
        EndLowXPTutorial();
    }
}

void VizurXPWalletSideButton::Update() {
    const float now = engine::Time::time();
    // While a won level's result waits, the flights own the label and a refresh would overwrite
    // their numbers. The time stamp moves on a refresh and not while blocked, so the first free
    // frame after a long block refreshes at once. It starts at -1, so even time 0 passes: 0 - (-1)
    // >= 1.
    if (!BlockAutoUpdate && ServicesHandler::PlayFabIsDoneLoading() && LevelWonScreen::GetData() == nullptr &&
        PlayFabManager::GetInstance() != nullptr && now - m_PreviousUpdateTime >= RefreshSeconds) {
        m_PreviousUpdateTime = now;
        SetVisualBalanceWithOffset(m_VisualBalanceOffset, true);
    }
    // Checked per frame, outside the once-a-second gate, because a press is reported for a single
    // frame.
    if (m_IsAnimatingRewardFromWallet) {
        CheckDoubleTap();
    }
}

void VizurXPWalletSideButton::CheckDoubleTap() {
    if (!engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    // Unscaled time keeps the tap window the same when the game's time scale changes.
    const double now = engine::Time::unscaledTime();
    // A negative stamp means no tap yet. Taps at 10.0 and 10.2 are 0.2 apart, under 0.3, and
    // complete the flight; a third at 10.4 counts again, since it is measured from 10.2.
    if (m_LastMouseDownTime >= 0.0 && now - m_LastMouseDownTime < DoubleTapSeconds) {
        DoTween::Complete(kFly, true);
    }
    m_LastMouseDownTime = now;
}

void VizurXPWalletSideButton::SetVisualBalanceWithOffset(std::int32_t offset, bool animated) {
    m_VisualBalanceOffset = offset;
    // The clamp keeps a negative offset from showing a negative balance: a balance of 5 with an
    // offset of -8 shows 0.
    SetVisualBalance(std::max(0, offset + RationBalance()), animated);
}

void VizurXPWalletSideButton::SetVisualBalance(std::int32_t balance, bool animated) {
    // The shown balance starts at -1, so a first value of 0 still differs and gets written.
    if (balance == m_VisualBalance) {
        return;
    }
    // Compared before the new value is stored, otherwise growth could not be seen. A drop or an
    // unanimated change does not shine.
    if (balance > m_VisualBalance && animated) {
        ShineIcon();
    }
    m_VisualBalance = balance;
    if (m_BalanceLabel) {
        m_BalanceLabel->SetText("<color=" + std::string(balance <= 0 ? "#FF0000" : "#FFFFFF") + ">" +
                                std::to_string(balance) + "</color><color=#FF92F1>/" + std::to_string(RationCap()) +
                                "</color>");
    }
}

void VizurXPWalletSideButton::ShineIcon() {
    ui::RectTransform* shine = m_IconShine.Get();
    if (shine == nullptr) {
        return;
    }
    auto sweep = DoTween::Sequence(this, "xpIconShine", TweenComplete::Kill);
    const float y = shine->anchoredPosition().y;
    // Each sweep starts again from x -235 and ends at 300 on the far side of the icon, whatever
    // position the last one left; y is kept as laid out.
    shine->SetAnchoredPosition({-235.0F, y});
    auto move = tween::DOAnchorPos(*shine, {300.0F, y}, 0.5F);
    move->SetEase(tween::Ease::OutCubic);
    sweep->Append(move);
}

void VizurXPWalletSideButton::InitEndFlow() {
    if (const std::shared_ptr<FinishLevelResult> result = LevelWonScreen::GetData()) {
        SetVisualBalance(result->VizurXPRationAtLevelEnd, false);
    }
}

// Waits the flight's length under the fly-in's id, so that a double tap or the blocker's tap lands it and
// goes straight on.
float VizurXPWalletSideButton::Fly(const Flight& flight, std::function<void()> onFinish) {
    // The returned length sets the wait below, so onFinish comes when the flight is due to land.
    // Without a floater position the floaters start from the button itself.
    const float seconds = TopBarCurrencyWidget::AnimateRewardToWidget(
        flight.delay, flight.amount, flight.endTarget, flight.widget, XPIcon(), flight.sourcePos, kSpread,
        m_FloaterPrefab.Get(), m_FloaterPos ? m_FloaterPos->transform() : transform(), flight.floaterTerm,
        flight.newValueFloaterPos, {});
    auto wait = DoTween::Sequence(kFly);
    wait->AppendInterval(seconds);
    DoTween::AppendOrCall(wait, {}, std::move(onFinish));
    return seconds;
}

void VizurXPWalletSideButton::AnimateXPRewards(std::shared_ptr<LockHolder> lockHolder, std::function<void()> onFinish) {
    std::shared_ptr<FinishLevelResult> result = LevelWonScreen::GetData();
    // Without a result there is nothing to move, but the caller still waits for onFinish, so it
    // runs before this returns.
    if (result == nullptr) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // Turns on the double-tap check in Update; EndTransfer turns it off again.
    m_IsAnimatingRewardFromWallet = true;
    InitEndFlow();
    // The callbacks can outlive the button, so they hold a reference that tests false once it is
    // destroyed; onFinish then still runs and the caller isn't left waiting.
    const engine::Ref<VizurXPWalletSideButton> self(this);
    // Mutable because the captured copies are moved onward, which makes this good for one call.
    auto next = [self, result, lockHolder, onFinish]() mutable {
        if (self) {
            self->FlyLevelXP(std::move(result), std::move(lockHolder), std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
    };
    // With no rations earned there is no flight and no wait: the level's XP starts at once.
    if (result->VizurXPRationEarned <= 0) {
        next();
        return;
    }
    ui::RectTransform* icon = XPIcon();
    // The rations start 110 units off the icon on both axes and land on the icon.
    Fly({.delay = 0.0F,
         .amount = result->VizurXPRationEarned,
         .endTarget = icon != nullptr ? icon->transform() : transform(),
         .widget = nullptr,
         .sourcePos = PositionOf(icon) + engine::Vector2{110.0F, 110.0F},
         .floaterTerm = "zizazir_letter_power_floater",
         .newValueFloaterPos = PositionOf(icon)},
        std::move(next));
}

void VizurXPWalletSideButton::FlyLevelXP(std::shared_ptr<FinishLevelResult> result,
                                         std::shared_ptr<LockHolder> lockHolder, std::function<void()> onFinish) {
    const std::int32_t levelXP = result->VizurXPEarnedForLevel();
    // Without level XP the chain goes straight to its end and the bonus step is skipped too.
    if (levelXP <= 0) {
        EndTransfer(std::move(result), std::move(lockHolder), std::move(onFinish));
        return;
    }
    // The label drops by what leaves the wallet before the flight starts. With 50 rations at the
    // win and 20 level XP it shows 30.
    SetVisualBalance(result->VizurXPRationAtLevelWon() - levelXP, false);
    TopBarCurrencyWidget* widget = XPWidget();
    const engine::Ref<VizurXPWalletSideButton> self(this);
    Fly({.delay = 0.5F,
         .amount = levelXP,
         .endTarget = widget != nullptr && widget->m_Icon ? widget->m_Icon->transform() : nullptr,
         .widget = widget,
         .sourcePos = PositionOf(XPIcon()),
         .floaterTerm = "zizazir_level_floater",
         .newValueFloaterPos = PositionOf(widget != nullptr ? widget->m_Value.Get() : nullptr)},
        [self, result, lockHolder, onFinish]() mutable {
            if (self) {
                self->FlyBonusXP(std::move(result), std::move(lockHolder), std::move(onFinish));
            } else if (onFinish) {
                onFinish();
            }
        });
}

void VizurXPWalletSideButton::FlyBonusXP(std::shared_ptr<FinishLevelResult> result,
                                         std::shared_ptr<LockHolder> lockHolder, std::function<void()> onFinish) {
    const engine::Ref<VizurXPWalletSideButton> self(this);
    // Built before the branch below because both the bonus flight and the short wait continue with
    // it.
    auto end = [self, result, lockHolder, onFinish]() mutable {
        if (self) {
            self->EndTransfer(std::move(result), std::move(lockHolder), std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
    };
    const std::int32_t bonusXP = result->BonusVizurXPEarned();
    if (bonusXP <= 0) {
        // The wait carries the flight's id, so a double tap cuts it short like a real flight.
        auto wait = DoTween::Sequence(kFly);
        wait->AppendInterval(0.1F);
        DoTween::AppendOrCall(wait, {}, std::move(end));
        return;
    }
    // The label takes an absolute value, so the level's share is subtracted again along with the
    // bonus: 50 - 10 - 20 shows 20, down from the 30 of the previous step.
    SetVisualBalance(result->VizurXPRationAtLevelWon() - bonusXP - result->VizurXPEarnedForLevel(), false);
    TopBarCurrencyWidget* widget = XPWidget();
    Fly({.delay = 0.0F,
         .amount = bonusXP,
         .endTarget = widget != nullptr && widget->m_Icon ? widget->m_Icon->transform() : nullptr,
         .widget = widget,
         .sourcePos = PositionOf(XPIcon()),
         .floaterTerm = BonusFloaterTerm(result->BonusXPSource),
         .newValueFloaterPos = PositionOf(widget != nullptr ? widget->m_Value.Get() : nullptr)},
        std::move(end));
}

void VizurXPWalletSideButton::EndTransfer(std::shared_ptr<FinishLevelResult> result,
                                          std::shared_ptr<LockHolder> lockHolder, std::function<void()> onFinish) {
    // Cleared before either branch, so taps on the question or afterwards no longer complete
    // flights.
    m_IsAnimatingRewardFromWallet = false;
    // The result is non-null here, since AnimateXPRewards ends the chain early without one.
    if (!ShouldShowLowXPPopup(*result)) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    auto punch = DoTween::Sequence(this, "HandleNoVizurXp 1");
    const engine::Ref<VizurXPWalletSideButton> self(this);
    // The callback comes before the punch in the sequence, so the question opens first and the
    // label's punch does not delay it.
    punch->AppendCallback(this, [self, result, lockHolder, onFinish] {
        if (self) {
            self->ShowXPLostRecoverTab(result, onFinish, lockHolder);
        }
    });
    if (m_BalanceLabel) {
        punch->Append(tween::DOPunchScale(*m_BalanceLabel->transform(), {1.05F, 1.05F, 1.05F}, 0.3F, 2, 1.0F));
    }
}

bool VizurXPWalletSideButton::NeedsStartLowXPTutorial() {
    // The limit is inclusive: 10 rations start the tutorial, 11 do not.
    return RationBalance() <= LowRation && !HasTutorialFlag(LowXPTutorial);
}

bool VizurXPWalletSideButton::AllDailyRationOffersBought() {
    // Read once, so the three offers are judged at the same moment.
    const std::int64_t now = ServerTimeNow();
    return std::all_of(kDailyRationOffers.begin(), kDailyRationOffers.end(), [now](std::string_view offer) {
        const NewShopWidgetData* widget = ShopWidgetSelling(offer);
        // An offer that is absent, or whose visibility can't be told, counts as bought. If the
        // shop itself is missing the whole test is therefore true, and the question stays away
        // because it would have nothing to sell.
        return widget == nullptr || !NewShop::WidgetShows(*widget, now).value_or(false);
    });
}

bool VizurXPWalletSideButton::ShouldShowLowXPPopup(const FinishLevelResult& result) const {
    const ConfigValues& config = CurrentConfigValues();
    // A negative limit means no limit and 0 means no question at all; with 3 it may show while the
    // count is 0, 1 or 2.
    const std::int32_t limit = config.lowXPWarningsPerSession;
    // All conditions must hold. After a no, the shop's own switch is off and
    // showVizurEmptyQuestionAfterCancel alone can let the question back. A due low-ration tutorial
    // goes first. The missed XP must exceed the configured value: with 20 configured, 20 missed is
    // not enough and 21 is.
    return config.showVizurEmptyQuestion &&
           (NewShop::ShowVizurXPEmptyQuestion() || config.showVizurEmptyQuestionAfterCancel) &&
           UnlockedFeatures::IsUnlocked(FeatureID::DailyShop) && !AllDailyRationOffersBought() &&
           !NeedsStartLowXPTutorial() && result.VizurXPMissed() > config.showVizurRationBuyValue &&
           !ServerSwitchOn(&ServerSettings::autoPlay) && !ServerSwitchOn(&ServerSettings::skipLostXP) &&
           (limit < 0 || m_NumLowXPWarningsShown < limit);
}

void VizurXPWalletSideButton::ShowXPLostRecoverTab(std::shared_ptr<FinishLevelResult> result,
                                                   std::function<void()> onFinish,
                                                   std::shared_ptr<LockHolder> lockHolder) {
    // Counted before the question is made, so a failed attempt also uses up one of the session's
    // warnings.
    ++m_NumLowXPWarningsShown;
    UIController* hub = UIController::Instance();
    engine::GameObject* made = hub != nullptr ? hub->Make(kEmptyWalletQuestion, hub->transform()) : nullptr;
    auto* question = made != nullptr ? made->GetComponent<EmptyWalletQuestion>() : nullptr;
    if (question == nullptr) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // The hub is non-null from here on, because the question was made through it.
    TaskListManager* list = hub->TaskList.Get();
    engine::Transform* listParent = list != nullptr ? list->transform()->parent() : nullptr;
    // One place before the task list among its siblings: list index 4 gives 3. Index 0 gives -1,
    // which the clamp in Init's argument turns into 0.
    const int sibling = list != nullptr ? static_cast<int>(list->transform()->GetSiblingIndex()) - 1 : 0;
    ui::RectTransform* icon = XPIcon();
    question->Init(icon != nullptr ? icon->transform() : transform(), listParent, std::max(0, sibling));
    const std::int32_t missed = result->VizurXPMissed();
    const engine::Ref<VizurXPWalletSideButton> self(this);
    // The tutorial that joins the question ends with whichever answer comes first.
    auto tutorialEnd = std::make_shared<std::function<void()>>();
    // The tutorial starts after both answers have been handed to the question, so they share a
    // holder that is filled at the end of this method. Taking the action out of it leaves it
    // empty, and it can't run twice.
    auto yes = [self, missed, onFinish, lockHolder, tutorialEnd] {
        if (auto end = std::exchange(*tutorialEnd, {})) {
            end();
        }
        UIController::SetOnboardingActive(false, NoXPTutorial);
        if (TopBarCurrencyWidget* widget = XPWidget()) {
            widget->Enable(false);
        }
        // The caller's lock is released for the length of the shop visit and taken again on close
        // if it was held before. A true wasLocked also proves that lockHolder is non-null in the
        // close handler.
        const bool wasLocked = lockHolder != nullptr && lockHolder->Locked();
        if (lockHolder != nullptr) {
            lockHolder->Unlock();
        }
        // The handler needs its own token to unsubscribe, but Subscribe returns it after the
        // handler has been built; the shared pointer bridges that gap.
        auto token = std::make_shared<engine::Event<>::Token>();
        *token = NewShop::OnShopClose().Subscribe([self, missed, onFinish, lockHolder, wasLocked, token] {
            // Makes the handler good for one close; otherwise a later, unrelated shop visit would
            // pay for this level's missed XP again.
            NewShop::OnShopClose().Unsubscribe(*token);
            if (wasLocked) {
                lockHolder->Lock("ShowXPLostRecoverTab");
            }
            if (TopBarCurrencyWidget* widget = XPWidget()) {
                widget->Enable(true);
            }
            if (self) {
                self->PaySavedXPAfterShop(missed, onFinish);
            } else if (onFinish) {
                onFinish();
            }
        });
        // Opened after the subscription above, so its close can't go by unheard.
        NewShop::OpenShop("daily_offers", true, true);
    };
    auto no = [onFinish, tutorialEnd] {
        if (auto end = std::exchange(*tutorialEnd, {})) {
            end();
        }
        UIController::SetOnboardingActive(false, NoXPTutorial);
        // Remembered outside this button and read by ShouldShowLowXPPopup for the next level.
        NewShop::SetShowVizurXPEmptyQuestion(false);
        if (onFinish) {
            onFinish();
        }
    };
    question->Show("zizazir_empty_header", "zizazir_empty_desc", std::move(yes), std::move(no), {});
    // Show gets the plain term; this replaces the text with one that carries the missed amount.
    question->SetText(FormattedTerm("zizazir_empty_desc", missed));
    *tutorialEnd = StartNoXPTutorial(*question, missed);
}

std::function<void()> VizurXPWalletSideButton::StartNoXPTutorial(EmptyWalletQuestion& question, std::int32_t missed) {
    const UserData* user = UserData::GetInstance();
    // The tutorial counts as seen if either store knows it: the flags in the statistics or the
    // tutorial state flags.
    const bool seen = user != nullptr && user->Stats != nullptr &&
                      std::find(user->Stats->flags.begin(), user->Stats->flags.end(), NoXPTutorial) != user->Stats->flags.end();
    if (!UIController::IsOnboardingSafe(NoXPTutorial) || seen || HasTutorialFlag(NoXPTutorial)) {
        return {};
    }
    UIController::SetOnboardingActive(true, NoXPTutorial);
    OnboardingView* view = OnboardingView::Create(NoXPTutorial, OnboardingView::Character::Vizur, -1);
    if (view == nullptr) {
        // Takes back the claim made just above, since no view will come to release it.
        UIController::SetOnboardingActive(false, NoXPTutorial);
        return {};
    }
    if (view->Header() != nullptr) {
        view->Header()->SetText(FormattedTerm("onboarding_no_xp_header", missed));
    }
    if (view->Body() != nullptr) {
        view->Body()->SetText(FormattedTerm("onboarding_no_xp_description", missed));
    }
    // Follows the new header and body, whose length decides the height.
    view->RecalculateHeight();
    if (HolePunch* cover = view->GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        std::vector<engine::Ref<engine::Transform>> targets;
        for (engine::Transform* part : {question.PositionItem() != nullptr ? question.PositionItem()->transform() : nullptr,
                                        question.ExpBadge() != nullptr ? question.ExpBadge()->transform() : nullptr,
                                        transform()}) {
            // Parts the question lacks are left out, so the hole spans those of the three that
            // exist.
            if (part != nullptr) {
                targets.emplace_back(part);
            }
        }
        hole.SetViewTargets(std::move(targets));
        hole.SetPadding(0.0F, 30.0F, 40.0F, 10.0F);
    }
    view->CloseOnButtonClick();
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    view->Show(true);
    // The seen flag is set when an answer arrives, not when the view shows. The view is held by a
    // reference that may have died by then, and hiding is skipped in that case.
    return [shown = engine::Ref<OnboardingView>(view)] {
        UIController::SetOnboardingActive(false, NoXPTutorial);
        AddTutorialFlag(NoXPTutorial, false);
        if (shown) {
            shown->Hide(true);
        }
    };
}

// What the player bought (or not) is in the wallet now: as much of the missed XP as it holds is paid from it and
// only what was paid becomes XP.
void VizurXPWalletSideButton::PaySavedXPAfterShop(std::int32_t missed, std::function<void()> onFinish) {
    const std::int32_t balance = RationBalance();
    // With 40 missed, a wallet of 25 pays 25 and shows 0, while one of 100 pays 40 and shows 60.
    const std::int32_t saved = std::min(balance, missed);
    SetVisualBalance(balance - std::max(0, saved), false);
    if (saved <= 0) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // Captured by reference and read right after Pay, so this code relies on the callback running
    // before Pay returns.
    std::int32_t granted = 0;
    Resource(ResType::Soft, saved, std::string(kRation)).Pay("level_end", "", "", [&granted, saved](bool paid) {
        if (!paid) {
            return;
        }
        // XP is granted after the payment succeeded, and the flight shows the amount the grant
        // reports, which may differ from what was paid.
        const ResourcePtr xp = Resource(ResType::Soft, saved, std::string(Resource::XP)).Grant("level_finished", "won", false);
        granted = xp != nullptr ? xp->Amount : 0;
    });
    if (granted <= 0) {
        // Nothing was granted, so the label, already lowered for the expected payment, goes back
        // to the real balance.
        SetVisualBalance(RationBalance(), false);
        if (onFinish) {
            onFinish();
        }
        return;
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->SoftCurrencyChangedCall({});
    }
    const engine::Ref<VizurXPWalletSideButton> self(this);
    auto wait = DoTween::Sequence(this, "HandleNoVizurXp 2");
    wait->AppendInterval(0.2F);
    wait->AppendCallback(this, [self, granted, onFinish] {
        if (!self) {
            return;
        }
        // Looked up when the flight starts, not captured 0.2 seconds earlier, because the top bar
        // may have changed meanwhile.
        TopBarCurrencyWidget* widget = XPWidget();
        self->Fly({.delay = 0.0F,
                   .amount = granted,
                   .endTarget = widget != nullptr && widget->m_Icon ? widget->m_Icon->transform() : nullptr,
                   .widget = widget,
                   .sourcePos = PositionOf(self->XPIcon()),
                   .floaterTerm = "zizazir_saved_floater",
                   .newValueFloaterPos = PositionOf(widget != nullptr ? widget->m_Value.Get() : nullptr)},
                  onFinish);
    });
}

engine::Routine VizurXPWalletSideButton::CoLowOnVizurXPOnboarding() {
    if (ServerSettings::SkipTutorials() || !NeedsStartLowXPTutorial() || !UIController::IsOnboardingSafe(LowXPTutorial)) {
        co_return;
    }
    // Claimed before the wait below, so this tutorial holds the onboarding slot while the screen
    // is still covered; each later exit must release it.
    UIController::SetOnboardingActive(true, LowXPTutorial);
    const engine::Ref<VizurXPWalletSideButton> self(this);
    // The button may be destroyed while the routine is suspended, so it is tested after each
    // resume before any member is touched.
    while (self && SomethingCoversTheMainScreen()) {
        co_yield nullptr;
    }
    // The player went on meanwhile (into a level): the tutorial waits for a later arrival.
    if (!self || !gameObject()->activeInHierarchy()) {
        // Cancelled without setting the tutorial flag, so it is still due next time.
        UIController::CancelActiveOnboarding(LowXPTutorial);
        co_return;
    }
    // The wallet's upgrade offers are not in the game (no shop offers): the tutorial's step without the free one.
    OnboardingView* view = OnboardingView::Create("zizazir", OnboardingView::Character::Vizur, 1);
    if (view == nullptr) {
        // Without a view the tutorial counts as done: the flag is saved and the slot released.
        EndLowXPTutorial();
        co_return;
    }
    // Kept so that EndLowXPTutorial can hide the view from either end, its own button or a press
    // on the wallet.
    m_Tutorial = engine::Ref<OnboardingView>(view);
    view->MakeCheckmarkButton(false);
    view->OnButtonClick.Subscribe([self] {
        if (self) {
            self->EndLowXPTutorial();
        }
    });
    if (HolePunch* cover = view->GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.SetViewTarget(transform());
        hole.SetPadding(10.0F, 0.0F, 100.0F, 10.0F);
    }
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    view->Show(true);
    // Set last: from here a press on the wallet also ends the tutorial.
    m_EndsTutorialOnPress = true;
}

void VizurXPWalletSideButton::EndLowXPTutorial() {
    m_EndsTutorialOnPress = false;
    AddTutorialFlag(LowXPTutorial, true);
    UIController::SetOnboardingActive(false, LowXPTutorial);
    // Emptying the member before hiding means a second call finds no view, though it would set and
    // save the flag again.
    if (OnboardingView* view = std::exchange(m_Tutorial, {}).Get()) {
        view->Hide(true);
    }
}
