/*
 * Passes the level's events to whichever variation and collection were attached at load, and turns
 * their answers into rewards, delays and counter updates. Both pointers may stay null, so the
 * hooks fall back to neutral answers, such as no position, zero delay, or hints and cancelling
 * allowed. Whole-feature calls go to the collection component, while letter, hint and word calls
 * go to its implementation through Details(). The Init calls come first because they fill the
 * pointers the later hooks test.
 */
#include "Gameplay/Variations/LevelGameplayHooks.h"

#include <algorithm>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/ServerClock.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Variations/CollectionGameplay.h"
#include "Gameplay/Variations/IngameCollectionCurrencyWidget.h"
#include "Gameplay/Variations/VariationGameplayClasses.h"
#include "Meta/CollectionConfig.h"
#include "Meta/EventConfig.h"
#include "Meta/EventData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Sequence.h"
#include "Utilities/DoTween.h"
#include "Utilities/SpriteProvider.h"

namespace {

bool IsComboToken(const std::string& tokens) { return tokens == "rainbow" || tokens == "hexley"; }

}  // namespace

LevelGameplayHooks::LevelGameplayHooks(engine::GameObject& owner) : owner_(owner) {}

void LevelGameplayHooks::InitVariation(VariationSetup setup) {
    // The kind is recorded in the task's level state before the class lookup, so it is stored even
    // for a kind that gets no gameplay class.
    if (setup.task != nullptr && setup.task->levelState != nullptr) {
        setup.task->levelState->activeVariation = setup.kind;
    }
    m_VariationGameplay = VariationGameplayClasses::AttachTo(owner_, setup.kind);
    if (m_VariationGameplay == nullptr) {
        return;
    }
    setup.banner = m_BottomVariationBanner;
    m_VariationGameplay->Init(setup);
}

void LevelGameplayHooks::PreInitCollection(std::shared_ptr<CollectionConfig> collection, MissionWidget* missionBox) {
    if (collection == nullptr) {
        return;
    }
    m_CollectionGameplay = owner_.AddComponent<CollectionGameplay>();
    m_CollectionGameplay->PreInit(std::move(collection), m_CollectionCurrencyWidget, missionBox);
}

void LevelGameplayHooks::InitCollection(CollectionSetup setup) {
    // Without an earlier PreInitCollection that received a collection there is no component, and
    // the setup is dropped.
    if (m_CollectionGameplay == nullptr) {
        return;
    }
    setup.banner = m_BottomVariationBanner;
    m_CollectionGameplay->Init(setup);
}

void LevelGameplayHooks::PostInit() {
    if (m_CollectionGameplay != nullptr) {
        m_CollectionGameplay->PostInit();
    }
}

void LevelGameplayHooks::IntroduceGameplayVisually() {
    if (CollectionGameplayDetails* details = Details()) {
        details->IntroduceFeatureVisually();
    }
}

void LevelGameplayHooks::ShowFeatures() {
    if (m_VariationGameplay != nullptr) {
        m_VariationGameplay->ShowFeature();
    }
    if (m_CollectionGameplay != nullptr) {
        m_CollectionGameplay->ShowFeature();
    }
}

void LevelGameplayHooks::UpdateLayout() {
    if (m_CollectionGameplay != nullptr) {
        m_CollectionGameplay->UpdateLayout();
    }
}

std::optional<engine::Vector2> LevelGameplayHooks::GetPositionForOrb(LetterOrb& orb, int idx, int count,
                                                                     bool upgrading) {
    if (m_CollectionGameplay == nullptr) {
        return std::nullopt;
    }
    return m_CollectionGameplay->GetPositionForOrb(orb, idx, count, upgrading);
}

void LevelGameplayHooks::LetterAdded(LetterOrb& orb) {
    if (CollectionGameplayDetails* details = Details()) {
        details->LetterAdded(orb);
    }
}

void LevelGameplayHooks::LetterRemoved(LetterOrb& orb) {
    if (CollectionGameplayDetails* details = Details()) {
        details->LetterRemoved(orb);
    }
}

void LevelGameplayHooks::LettersReset() {
    if (CollectionGameplayDetails* details = Details()) {
        details->LettersReset();
    }
}

bool LevelGameplayHooks::AllowAutoWordHints() const {
    const CollectionGameplayDetails* details = Details();
    return details == nullptr || details->AllowAutoWordHints();
}

bool LevelGameplayHooks::AllowCancelWord() const {
    const CollectionGameplayDetails* details = Details();
    return details == nullptr || details->AllowCancelWord();
}

void LevelGameplayHooks::HintUsed(GridTile& tile, const std::string& hintType) {
    if (m_VariationGameplay != nullptr) {
        m_VariationGameplay->HintUsed(tile, hintType);
    }
    if (CollectionGameplayDetails* details = Details()) {
        details->HintUsed(tile, hintType);
    }
}

bool LevelGameplayHooks::PreventHintsNeighborBump() const {
    const CollectionGameplayDetails* details = Details();
    return details != nullptr && details->PreventHintsNeighborBump();
}

void LevelGameplayHooks::SetPinPointHintActive(bool active) {
    if (CollectionGameplayDetails* details = Details()) {
        details->SetPinPointHintActive(active);
    }
}

void LevelGameplayHooks::OnRewardedVideoHintAppeared(GridTile& tile) {
    if (CollectionGameplayDetails* details = Details()) {
        details->OnRewardedVideoHintAppeared(tile);
    }
}

// One icon flies per unit, started 0.1 s apart: an amount of 3 gives delays of 0, 0.1 and 0.2 s.
// This is display only; the caller makes the grant.
void LevelGameplayHooks::FlyVariationReward(const GameplayRewardItem& item) {
    const std::string id = item.reward->ID();
    engine::Transform* counter = CurrencyCounters::Target(id);
    if (counter == nullptr) {
        return;
    }
    ScoreManager* score = ScoreManager::Instance();
    engine::Transform* origin = item.origin != nullptr ? item.origin->transform() : nullptr;
    for (int i = 0; i < item.reward->Amount; ++i) {
        // The start is announced at once, before the unit's delay has run; the matching end comes
        // from `land`, when the flight is over.
        CurrencyCounters::FlyStarted().Invoke(id, 1);
        const auto land = [id] { CurrencyCounters::FlyEnded().Invoke(id, 1); };
        const float delay = kVariationIconInterval * static_cast<float>(i);
        auto flight = score != nullptr ? score->IconFly(origin, engine::Vector3::zero(), counter, engine::Vector3::zero(),
                                                        delay, ScoreManager::IconFlyType::Variation)
                                       : nullptr;
        // With no ScoreManager, or no flight made, the unit counts as landed at once; otherwise
        // its start would never get an end.
        if (flight == nullptr) {
            land();
            continue;
        }
        flight->AppendCallback(land);
    }
}

ResourceList LevelGameplayHooks::GrantVariationRewards(LevelContext& context, WordResult result) {
    ResourceList granted;
    if (m_VariationGameplay == nullptr) {
        return granted;
    }
    // This runs before the bonus-word test, so the variation still hears of a bonus word although
    // its rewards are neither flown nor granted.
    const std::vector<GameplayRewardItem> items = m_VariationGameplay->WordMade(context);
    if (result == WordResult::BonusWord) {
        return granted;
    }
    for (const GameplayRewardItem& item : items) {
        if (item.reward == nullptr) {
            continue;
        }
        FlyVariationReward(item);
        // Only what Grant hands back is listed, so a null result leaves no entry in the batch.
        if (ResourcePtr reward = item.reward->Grant("gameplay_variation", "won", false)) {
            granted.push_back(std::move(reward));
        }
    }
    return granted;
}

float LevelGameplayHooks::CollectionWordMade(LevelContext& context) {
    CollectionGameplayDetails* details = Details();
    return details != nullptr ? std::max(0.0f, details->WordMade(context)) : 0.0f;
}

int LevelGameplayHooks::AwardComboTokens(int comboLevelBefore, int maxComboLevel) {
    // The level from before the word decides. With a maximum of 4, a word that lifts the combo
    // from 3 to 4 earns nothing; the next one, starting at 4, earns the token.
    if (comboLevelBefore < maxComboLevel) {
        return 0;
    }
    int given = 0;
    for (const auto& event : m_ActiveEventWithTokens) {
        if (event == nullptr || !IsComboToken(event->tokens)) {
            continue;
        }
        const std::shared_ptr<EventData> data = event->FindEventData();
        // An event without player data is skipped and not counted in the result; none is created
        // here, unlike in ShowEventTokenWidget.
        if (data == nullptr) {
            continue;
        }
        data->SetTokenCount(data->TokenCount() + 1);
        ++given;
        if (m_EventTokenWidget != nullptr) {
            m_EventTokenWidget->OnEventTokenEarned(event->tokens, 1);
        }
    }
    return given;
}

float LevelGameplayHooks::EndLevel() {
    if (m_VariationGameplay != nullptr) {
        m_VariationGameplay->HideVariationBanner();
    }
    if (m_CollectionGameplay == nullptr) {
        return 0.0f;
    }
    const float delay = m_CollectionGameplay->EndFeature();
    if (CollectionGameplayDetails* details = Details()) {
        // Destruction waits for the time EndFeature reported, so the ending can still play on the
        // details. The lambda holds a raw pointer, so they have to stay alive until the call runs.
        DoTween::DelayedCall(m_CollectionGameplay, delay, [details] { details->DestroyFeature(); });
    }
    return delay;
}

IngameCollectionCurrencyWidget* LevelGameplayHooks::GetCollectionCurrencyWidget() const {
    if (m_CollectionGameplay == nullptr || m_CollectionGameplay->Collection() == nullptr ||
        m_CollectionGameplay->Collection()->id == kDovevaCollection) {
        return nullptr;
    }
    return m_CollectionCurrencyWidget;
}

void LevelGameplayHooks::ShowEventTokenWidget(bool show, bool animated, float tokenDelay) {
    if (m_EventTokenWidget == nullptr) {
        return;
    }
    // The single widget stands for the first event in the list, even when several are running.
    // With an empty list a request to show becomes a hide, with the same animation and delay.
    const std::shared_ptr<EventConfig> event = m_ActiveEventWithTokens.empty() ? nullptr : m_ActiveEventWithTokens.front();
    const bool visible = show && event != nullptr;
    m_EventTokenWidget->Show(visible, animated, tokenDelay);
    if (!visible) {
        return;
    }
    // The token counter takes the middle only if the collection's counter is absent or not active.
    // That is read at this moment, so the collection's counter has to be up already to count.
    if (m_CollectionCurrencyWidget == nullptr || !m_CollectionCurrencyWidget->IsActive()) {
        m_EventTokenWidget->CenterWidget();
    }
    const std::shared_ptr<EventData> data = event->FindOrCreateEventData(ServerClock::Now());
    m_EventTokenWidget->SetVisualValueInstant(data != nullptr ? data->TokenCount() : 0);
    m_EventTokenWidget->SetIconImage(SpriteProvider::FindInAtlas("token_" + event->tokens, kTokenAtlas, false));
}

void LevelGameplayHooks::HideEventTokenWidget(bool animated) {
    if (m_EventTokenWidget != nullptr) {
        m_EventTokenWidget->Show(false, animated, 0.0f);
    }
}

std::function<void(float)>& LevelGameplayHooks::SetPiggyBankButtonSpeed() {
    static std::function<void(float)> setSpeed;
    return setSpeed;
}

void LevelGameplayHooks::CheckPiggyBankTutorial(const std::function<void()>& callback) {
    // The callback is copied because it may run much later, when the tutorial ends and the
    // caller's reference may be gone. An empty callback is accepted.
    const auto run = [callback] {
        if (callback) {
            callback();
        }
    };
    // Any one of these lets the coin go on at once. With no listener on Requested, nothing would
    // run the end callback, and the coin and the button would stay stopped.
    if (GameplayTutorials::IsDone(kPiggyBankTutorial) || GameplayTutorials::IsAnyActive() ||
        !UnlockedFeatures::IsUnlockedAndNotSeen(kPiggyBankFeature) || GameplayTutorials::Requested().Empty()) {
        run();
        return;
    }
    const auto setSpeed = [](float speed) {
        // The slot is read again at each call, and an empty one is skipped, since calling an empty
        // std::function throws.
        if (SetPiggyBankButtonSpeed()) {
            SetPiggyBankButtonSpeed()(speed);
        }
    };
    setSpeed(0.0f);
    GameplayTutorials::Requested().Invoke(kPiggyBankTutorial, 0, [run, setSpeed] {
        // The coin goes on first, then the button moves again. Marking the tutorial done sends
        // later coins through the first test above.
        run();
        setSpeed(1.0f);
        GameplayTutorials::MarkDone(kPiggyBankTutorial);
    });
}

// Null without a collection component and also when the component has no implementation, so
// callers need only one test.
CollectionGameplayDetails* LevelGameplayHooks::Details() const {
    return m_CollectionGameplay != nullptr ? m_CollectionGameplay->Implementation() : nullptr;
}
