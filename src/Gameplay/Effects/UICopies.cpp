/*
 * Builds look-alikes of labels and images as new child objects. NewGraphic does the part common to
 * both, which is the rectangle, the component, the colour and the raycast setting, and Label and
 * Image then add what is specific to their type. Other components and children of the source are
 * not copied.
 */
#include "Gameplay/Effects/UICopies.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

namespace {

template <class Graphic>
Graphic* NewGraphic(const Graphic& source, engine::Transform& parent, std::string name) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(parent, name);
    if (const ui::RectTransform* sourceRect = source.rectTransform()) {
        UICopies::CopyRect(*sourceRect, *rect);
    }
    auto* copy = rect->gameObject()->template AddComponent<Graphic>();
    copy->SetColor(source.color());
    // The copy is for show, so it must not catch touches meant for what lies beneath it, whatever
    // the source does.
    copy->SetRaycastTarget(false);
    return copy;
}

}  // namespace

ui::Text* UICopies::Label(const ui::Text& source, engine::Transform& parent, std::string name) {
    ui::Text* copy = NewGraphic(source, parent, std::move(name));
    copy->SetFont(source.font());
    copy->SetFontSize(source.fontSize());
    copy->SetLineSpacing(source.lineSpacing());
    copy->SetEnableWordWrapping(source.enableWordWrapping());
    copy->SetHorizontalAlignment(source.horizontalAlignment());
    copy->SetVerticalAlignment(source.verticalAlignment());
    copy->SetText(source.text());
    return copy;
}

ui::Image* UICopies::Image(const ui::Image& source, engine::Transform& parent, std::string name) {
    ui::Image* copy = NewGraphic(source, parent, std::move(name));
    copy->SetSprite(source.sprite());
    copy->SetMaterial(source.material());
    copy->SetType(source.type());
    copy->SetFillAmount(source.fillAmount());
    return copy;
}

void UICopies::CopyRect(const ui::RectTransform& source, ui::RectTransform& copy) {
    copy.SetAnchorMin(source.anchorMin());
    copy.SetAnchorMax(source.anchorMax());
    copy.SetPivot(source.pivot());
    copy.SetSizeDelta(source.sizeDelta());
    // This position is relative to the anchors within the copy's own parent. Under a different
    // parent the copy can appear elsewhere, so a caller that needs an exact place sets it
    // afterwards, as IconFly does.
    copy.SetAnchoredPosition(source.anchoredPosition());
    copy.SetLocalScale(source.localScale());
    copy.SetLocalRotation(source.localRotation());
}
