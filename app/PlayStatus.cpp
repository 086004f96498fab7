#include "PlayStatus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "InputHolds.h"
#include "LevelRounds.h"
#include "PlayStatusNodes.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelWonScreen.h"
#include "Story/TaskAnimationDirector.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// The hold's words on a card over the middle of the screen, or on a strip under the top bar.
constexpr float kPanelWidth = 960;
constexpr float kCardY = 150;
constexpr float kCardHeight = 320;
constexpr float kCardTitleY = 95;
constexpr float kCardWaitsY = 10;
constexpr float kStripY = 750;
constexpr float kStripHeight = 150;
constexpr float kStripTitleY = 35;
constexpr float kStripWaitsY = -35;

engine::Ref<PlayStatus>& Made() { return engine::StaticState::Fresh<engine::Ref<PlayStatus>>(); }

std::string JourneyPosition(const UserData& user) {
    const auto& region = user.CurrentRegion;
    if (region == nullptr) {
        return {};
    }
    std::string position = " · at " + region->currentLandmark;
    if (const std::shared_ptr<PlayerTask>& task = region->ActiveTask) {
        // A level's progress may carry a task past its goal; the task is then done, at its goal, as its panel
        // shows it.
        const int goal = task->GetGoalFromCondition(false);
        const int progress = goal > 0 ? std::min(task->status.currentAmount, goal) : task->status.currentAmount;
        position += fmt::format(", task {} {}/{}", task->id, progress, goal);
    }
    return position;
}

bool OnAPressableButton(engine::Vector2 point) {
    ui::EventSystem* events = ui::EventSystem::current();
    for (const engine::GameObject* hit = events != nullptr ? events->RaycastTop(point) : nullptr; hit != nullptr;
         hit = hit->ParentObject()) {
        if (const auto* button = hit->GetComponent<ui::Button>(); button != nullptr && button->IsInteractable()) {
            return true;
        }
    }
    return false;
}

void Anchor(ui::RectTransform* rect, engine::Vector2 min, engine::Vector2 max) {
    if (rect != nullptr) {
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
    }
}

// The story scenes have no stage yet: the line tells which story plays while it is on.
std::string StoryOn() {
    const TaskAnimationDirector* director = TaskAnimationDirector::Instance();
    return director != nullptr && director->IsStoryRunning() ? " \u00b7 story " + director->ActiveAnimationName()
                                                               : std::string();
}

}  // namespace

PlayStatus* PlayStatus::Open() {
    if (Made()) {
        return Made().Get();
    }
    engine::GameObject* root = ScreenLoader::Make(kPlayStatus, nullptr);
    if (root == nullptr) {
        return nullptr;
    }
    engine::Object::DontDestroyOnLoad(root);
    Made() = root->GetComponent<PlayStatus>();
    return Made().Get();
}

PlayStatus* PlayStatus::Instance() { return Made().Get(); }

std::string PlayStatus::JourneyLine() {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->Progress == nullptr) {
        return {};
    }
    return fmt::format("Level {}{}{}", user->Progress->levelCounter() + 1, JourneyPosition(*user), StoryOn());
}

// The buttons are bound after the template's rows are made, so they are wired at the first frame.
void PlayStatus::Start() {
    if (m_Dismiss) {
        m_Dismiss->onClick().AddListener([this] {
            if (const auto dismiss = dismiss_) {
                dismiss();
            }
        });
    }
}

void PlayStatus::Update() {
    if (m_JourneyLine) {
        const std::string line = JourneyLine();
        if (line != m_JourneyLine->text()) {
            m_JourneyLine->SetText(line);
        }
    }
    ShowWonDetails();
    ShowHolds();
}

void PlayStatus::ShowWonDetails() {
    if (!m_WonDetails) {
        return;
    }
    const bool shown = LevelWonScreen::IsActive() && !LevelRounds::LastWon().empty();
    if (shown && m_WonDetails->text() != LevelRounds::LastWon()) {
        m_WonDetails->SetText(LevelRounds::LastWon());
    }
    if (m_WonDetails->gameObject()->activeSelf() != shown) {
        m_WonDetails->gameObject()->SetActive(shown);
    }
}

void PlayStatus::ShowHolds() {
    const std::vector<InputHold> holds = InputHolds::Current();
    if (m_Cover) {
        m_Cover->SetActive(!holds.empty());
    }
    LogHoldsOnTheRing(holds);
    LogSwallowedPress(InputHolds::HoldingTheRing(holds));
    if (holds.empty()) {
        dismiss_ = nullptr;
        return;
    }
    const InputHold& first = holds.front();
    std::string title = first.what;
    for (std::size_t more = 1; more < holds.size(); ++more) {
        title += ", " + holds[more].what;
    }
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    if (m_HoldTitle && m_HoldTitle->text() != title) {
        m_HoldTitle->SetText(title);
    }
    if (const std::string waits = "Waits for " + first.waitsFor; m_HoldWaits && m_HoldWaits->text() != waits) {
        m_HoldWaits->SetText(waits);
    }
    // A tutorial dialog that draws itself has its own cover and button; only its words stay listed here.
    dismiss_ = first.drawnByTheGame ? nullptr : first.dismiss;
    if (m_Dismiss) {
        m_Dismiss->gameObject()->SetActive(static_cast<bool>(dismiss_));
    }
    ShowBands(!first.drawnByTheGame);
    CutHole(first.target);
}

// Without the bands the hold is the game's own drawing: its words move out of the way, to a strip under the top
// bar.
void PlayStatus::ShowBands(bool show) {
    for (const auto& band : {m_DimTop, m_DimBottom, m_DimLeft, m_DimRight, m_HoleMarker}) {
        if (ui::RectTransform* live = band.Get()) {
            live->gameObject()->SetActive(show);
        }
    }
    const float panelY = show ? kCardY : kStripY;
    if (m_HoldPanel && m_HoldPanel->anchoredPosition().y != panelY) {
        m_HoldPanel->SetAnchoredPosition({0, panelY});
        m_HoldPanel->SetSizeDelta({kPanelWidth, show ? kCardHeight : kStripHeight});
        if (m_HoldTitle) {
            m_HoldTitle->rectTransform()->SetAnchoredPosition({0, show ? kCardTitleY : kStripTitleY});
        }
        if (m_HoldWaits) {
            m_HoldWaits->rectTransform()->SetAnchoredPosition({0, show ? kCardWaitsY : kStripWaitsY});
        }
    }
}

// The bands dim the screen around the target's rectangle, left clear; without a target the top band dims it all.
void PlayStatus::CutHole(const engine::GameObject* target) {
    engine::Vector2 low{0, 0};
    engine::Vector2 high{0, 0};
    const auto* rect = target != nullptr ? dynamic_cast<const ui::RectTransform*>(target->transform()) : nullptr;
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    if (rect != nullptr && target->activeInHierarchy()) {
        const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
        low = {std::clamp(corners[0].x / width, 0.0f, 1.0f), std::clamp(corners[0].y / height, 0.0f, 1.0f)};
        high = {std::clamp(corners[2].x / width, 0.0f, 1.0f), std::clamp(corners[2].y / height, 0.0f, 1.0f)};
    }
    Anchor(m_DimTop.Get(), {0, high.y}, {1, 1});
    Anchor(m_DimBottom.Get(), {0, 0}, {1, low.y});
    Anchor(m_DimLeft.Get(), {0, low.y}, {low.x, high.y});
    Anchor(m_DimRight.Get(), {high.x, low.y}, {1, high.y});
    if (m_HoleMarker && m_DimTop && m_DimTop->gameObject()->activeSelf()) {
        m_HoleMarker->gameObject()->SetActive(high.x > low.x);
        Anchor(m_HoleMarker.Get(), {(low.x + high.x) / 2, high.y}, {(low.x + high.x) / 2, high.y});
    }
}

// Whoever reads the log, or drives the game from outside, learns that words will go nowhere before trying one,
// and when they go again.
void PlayStatus::LogHoldsOnTheRing(const std::vector<InputHold>& holds) {
    std::vector<HeldLine> lines;
    for (const InputHold& hold : holds) {
        if (hold.holdsRing) {
            lines.push_back({hold.what, "holding input: " + hold.what + ", waits for " + hold.waitsFor});
        }
    }
    for (const HeldLine& line : lines) {
        if (std::ranges::find(heldLines_, line.text, &HeldLine::text) == heldLines_.end()) {
            engine::Debug::Log(line.text);
        }
    }
    for (const HeldLine& line : heldLines_) {
        if (std::ranges::find(lines, line.what, &HeldLine::what) == lines.end()) {
            engine::Debug::Log("input let go by: " + line.what);
        }
    }
    heldLines_ = std::move(lines);
}

// Once for each hold: a press that lands on no button while a hold keeps words off the ring goes nowhere.
void PlayStatus::LogSwallowedPress(const std::string& holdingTheRing) {
    if (holdingTheRing.empty()) {
        loggedHold_.clear();
        return;
    }
    if (holdingTheRing == loggedHold_ || !engine::Input::GetMouseButtonDown(0) ||
        OnAPressableButton(engine::Vector2(engine::Input::mousePosition()))) {
        return;
    }
    loggedHold_ = holdingTheRing;
    engine::Debug::Log("input held by: " + holdingTheRing);
}
