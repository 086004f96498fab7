/*
 * Builds the templates of the two loading-screen popups, each a single root node whose make step
 * adds the script; nodes and tables are both static, so the references handed out stay valid after
 * the call.
 */
#include "BootScreens.h"
#include "BootScreensNodes.h"
#include "Platform/Assets/TemplateBuilder.h"

const assets::TemplateTable& NoInternetPopupTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = NoInternetPopupNode::Root, .make = assets::Add<NoInternetPopup>()},
    };
    static const assets::TemplateTable table{.address = kNoInternetPopup.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& ForcedUpdateScreenTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = ForcedUpdateScreenNode::Root, .make = assets::Add<ForcedUpdateScreen>()},
    };
    static const assets::TemplateTable table{.address = kForcedUpdateScreen.address, .nodes = nodes};
    return table;
}
