/*
 * Describes the floater as a table of three nodes, a root with a backdrop and a label under it,
 * and binds the two children to the TextFloater fields that its methods use.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/TextFloater.h"
#include "UI/TextFloaterNodes.h"

// Both statics are built on the first call and shared by later ones, so the returned reference
// stays valid.
const assets::TemplateTable& TextFloaterTemplate() {
    using N = TextFloaterNode;
    using assets::Add;
    using assets::Bind;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, TextFloater>()},
        {.id = N::Backdrop,
         .name = "Backdrop",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&TextFloater::m_Backdrop>()}},
        {.id = N::Label,
         .name = "Label",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&TextFloater::m_Label>()}},
    };
    static const assets::TemplateTable table{.address = kTextFloater.address, .nodes = nodes};
    return table;
}
