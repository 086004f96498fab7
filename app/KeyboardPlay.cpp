#include "KeyboardPlay.h"

#include "Platform/UI/InputField.h"
#include "TypedText.h"

#include <utility>

#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Interaction.h"
#include "RingWord.h"

namespace {

// The pointer may be pressed: neither held nor let go for the coming frame by the player's own mouse (the
// engine would see the release and the new press in one frame).
bool MouseAtRest() { return !engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonUp(0); }

bool OnScreen(engine::Vector2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(engine::Screen::width()) &&
           point.y <= static_cast<float>(engine::Screen::height());
}

ui::Button* ShuffleButton() {
    LevelManager* level = LevelManager::Instance();
    LevelSideButton* side = level != nullptr ? level->m_ShuffleButton.Get() : nullptr;
    return side != nullptr ? side->m_Button.Get() : nullptr;
}

}  // namespace

void KeyboardPlay::BeforeFrame() {
    pointer_.BeforeFrame();
    StartWaiting();
}

void KeyboardPlay::Type(std::string_view typed) {
    // A frame without keys looks for no field: an idle frame allocates nothing.
    if (ui::InputField* field = typed.empty() ? nullptr : typed_text::FocusedField()) {
        TypeInto(*field, typed);
        return;
    }
    for (const char key : typed) {
        if (key == '\b') {
            if (!word_.empty()) {
                word_.pop_back();
            }
        } else if (key == '\n') {
            if (!word_.empty()) {
                waiting_.push_back(std::exchange(word_, {}));
            }
        } else if (key == ' ') {
            waiting_.push_back(Press{});
        } else {
            word_.push_back(key);
        }
    }
    StartWaiting();
}

// A field with the focus takes the keys as they are; Backspace drops its last letter, Enter nothing.
void KeyboardPlay::TypeInto(ui::InputField& field, std::string_view typed) {
    for (const char key : typed) {
        if (key == '\b') {
            std::string text = field.text();
            if (!text.empty()) {
                text.pop_back();
                field.SetText(std::move(text));
            }
        } else if (key != '\n') {
            field.Append(std::string_view(&key, 1));
        }
    }
}

void KeyboardPlay::StartWaiting() {
    if (waiting_.empty() || !pointer_.ready() || !MouseAtRest()) {
        return;
    }
    const Press next = std::move(waiting_.front());
    waiting_.pop_front();
    Start(next);
}

void KeyboardPlay::Start(const Press& press) {
    if (press.empty()) {
        Shuffle();
    } else {
        TraceWord(press);
    }
}

// The button is tapped where a finger would tap it. One that no touch can reach where it lies (off the screen's
// edge, or outside the screen's canvases) is clicked instead while shown; one hidden, greyed out or covered by
// something on top is not pressed.
void KeyboardPlay::Shuffle() {
    ui::Button* button = ShuffleButton();
    if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
        engine::Debug::Log("space bar: the shuffle button is not shown");
        return;
    }
    const engine::Vector2 center = ui::ScreenCenterOf(*button->gameObject());
    if (OnScreen(center) && ui::IsClickable(*button)) {
        pointer_.Tap(center);
    } else if (!OnScreen(center) || ui::EventSystem::current()->RaycastTop(center) == nullptr) {
        ui::Click(*button);
    } else {
        engine::Debug::Log("space bar: the shuffle button is covered");
    }
}

void KeyboardPlay::TraceWord(const std::string& typed) {
    const auto points = RingWord::TracePoints(typed);
    if (points.has_value()) {
        pointer_.Trace(*points);
        return;
    }
    const std::string ring = RingWord::Letters();
    engine::Debug::Log(ring.empty() ? "typed " + typed + ": no ring on screen"
                                    : "typed " + typed + ": the ring's letters " + ring + " cannot spell it");
}
