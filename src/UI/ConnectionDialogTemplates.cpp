/*
 * Supplies the node tables of the two connection dialogs from one function template, so that each
 * has a single root carrying a `ConnectionDialog`, inactive at first.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/RectTransform.h"
#include "UI/ConnectionDialogNodes.h"
#include "UI/ConnectionDialogs.h"

namespace {

// The dialogs differ in their address only.
template <const ScreenDesc& Desc>
const assets::TemplateTable& DialogTemplate() {
    // Each `Desc` instantiates its own statics, so the two dialogs never share a table.
    static const assets::TemplateNode nodes[] = {
        {.id = ConnectionDialogNode::Root, .make = assets::Add<ui::RectTransform, ConnectionDialog>(), .active = false},
    };
    static const assets::TemplateTable table{.address = Desc.address, .nodes = nodes};
    return table;
}

}  // namespace

const assets::TemplateTable& TooManyRequestsDialogTemplate() { return DialogTemplate<kTooManyRequestsDialog>(); }

const assets::TemplateTable& RestartDialogTemplate() { return DialogTemplate<kRestartDialog>(); }
