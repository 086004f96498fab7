/*
 * Describes the network popup as one static table: a root with the NoInternetPopup script, two
 * labels, the details button and the details panel. Bind ties these parts to the script's fields,
 * which its Awake and SetDetails then use. The details button and the panel both start inactive:
 * SetDetails shows the button, and a click on it opens the panel.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/NoInternetPopup.h"
#include "UI/NoInternetPopupNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = NoInternetPopupNode;
using T = NoInternetPopup;
using assets::Add;
using assets::Bind;
using layout::ButtonParts;
using layout::TermLabel;

}  // namespace

// The header and message say there is no network until the loading screen says otherwise; the details wait
// for a failed call's report.
const assets::TemplateTable& NoInternetPopupTemplate() {
    // Parents stand before their children. Both button captions are named "Label", so parents are
    // given by id and not by name. The close button sits inside Details and therefore appears and
    // vanishes with it.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, ui::Image, T>()},
        {.id = N::Header,
         .name = "Header",
         .parent = N::Root,
         .make = TermLabel("reconnect_tab_header"),
         .binds = {Bind<&T::Header>()}},
        {.id = N::Message,
         .name = "Message",
         .parent = N::Root,
         .make = TermLabel("no_internet_tab_description"),
         .binds = {Bind<&T::Message>()}},
        {.id = N::DetailsButton,
         .name = "DetailsButton",
         .parent = N::Root,
         .make = ButtonParts(),
         .active = false,
         .binds = {Bind<&T::DetailsButton>()}},
        {.id = N::DetailsLabel, .name = "Label", .parent = N::DetailsButton, .make = TermLabel("UI/details")},
        {.id = N::Details,
         .name = "Details",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&T::Details>()}},
        {.id = N::DetailsText,
         .name = "DetailsText",
         .parent = N::Details,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&T::DetailsText>()}},
        {.id = N::CloseDetailsButton,
         .name = "CloseDetailsButton",
         .parent = N::Details,
         .make = ButtonParts(),
         .binds = {Bind<&T::CloseDetailsButton>()}},
        {.id = N::CloseDetailsLabel, .name = "Label", .parent = N::CloseDetailsButton, .make = TermLabel("UI/close")},
    };
    // Takes its address from the screen's description, so both keep the same one.
    static const assets::TemplateTable table{.address = kNoInternetPopup.address, .nodes = nodes};
    return table;
}
