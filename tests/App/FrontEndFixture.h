#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiFixture.h"

namespace apptest {

// A transcript a front end writes into, read back as text.
class MemoryTranscript {
public:
    MemoryTranscript() : file_(open_memstream(&written_, &writtenSize_)) {}
    ~MemoryTranscript() {
        std::fclose(file_);
        std::free(written_);
    }
    MemoryTranscript(const MemoryTranscript&) = delete;
    MemoryTranscript& operator=(const MemoryTranscript&) = delete;

    std::FILE* file() const { return file_; }
    std::string Text() {
        std::fflush(file_);
        return std::string(written_, writtenSize_);
    }

private:
    char* written_ = nullptr;
    std::size_t writtenSize_ = 0;
    std::FILE* file_;
};

// A screen with a title and two buttons, "Play" (at "Canvas/Play", counting its clicks) and a "Locked" one
// that cannot be pressed; and a transcript the front end writes into.
class FrontEndTest : public uitest::UiTest {
protected:
    FrontEndTest() {
        Label("Title", canvas_->transform(), "Meadowvale", {500, 1800});
        play_ = ButtonAt("Play", {500, 1000});
        play_->onClick().AddListener([this] { ++clicks_; });
        ButtonAt("Locked", {500, 600})->SetInteractable(false);
    }

    std::string Transcript() { return written_.Text(); }

    ui::Button* ButtonAt(const std::string& label, engine::Vector2 center) {
        ui::Image* image = ImageAt(label, center, {300, 120});
        Label("Label", image->transform(), label, center);
        return image->gameObject()->AddComponent<ui::Button>();
    }

    static void Label(const std::string& name, engine::Transform* parent, const std::string& words,
                      engine::Vector2 center) {
        ui::RectTransform* rect = Child(name, parent, {}, {300, 100});
        rect->SetPosition(engine::Vector3(center));
        auto* text = rect->gameObject()->AddComponent<ui::Text>();
        text->SetText(words);
        text->SetRaycastTarget(false);
    }

    ui::Button* play_ = nullptr;
    int clicks_ = 0;
    MemoryTranscript written_;
    std::FILE* transcript_ = written_.file();
};

}  // namespace apptest
