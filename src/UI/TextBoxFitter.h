#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Text;
}

// Shrinks a label's box to its text at once; it grows again only when the text changes, so that a box sized in
// the layout never widens by itself.
class TextBoxFitter : public engine::Script {
public:
    engine::Ref<ui::Text> m_TextComponent;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string m_PreviousText;
};
