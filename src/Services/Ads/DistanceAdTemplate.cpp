/*
 * Describes the object tree of the extra-distance offer's screen as a static table of nodes. Each
 * row gives a node's id, its parent, the components it is made with and the DistanceAdPanel field
 * that will refer to it. The panel itself sits on the root, and each node below the root fills one
 * of its fields, so the panel's code reaches its buttons, labels and banners through these binds
 * and not by searching for names.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Services/Ads/DistanceAdNodes.h"
#include "Services/Ads/DistanceAdPanel.h"

// Both tables are function-local statics: they are built on the first call, and the reference
// handed out stays valid after the function returns.
const assets::TemplateTable& DistanceAdTemplate() {
    using N = DistanceAdNode;
    using P = DistanceAdPanel;
    using assets::Add;
    using assets::Bind;
    using ui::Button;
    using ui::Image;
    using ui::RectTransform;
    using ui::Text;
    // A parent stands in an earlier row than its children: Root, then MiddleRow, then AdButton,
    // then its Overlay. The names "Overlay" and "SkipAdBanner" occur under both option buttons, so
    // the id tells such nodes apart, not the name. A bound field needs its component in the same
    // row's Add list, as m_AdButton needs Button; fields of type GameObject, such as
    // m_CloseTextNormal, stand for the whole node. The root, both banners and both skip-ad texts
    // start inactive.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<RectTransform, DistanceAdPanel>(), .active = false},
        {.id = N::MiddleRow, .name = "MiddleRow", .parent = N::Root, .make = Add<RectTransform>(),
         .binds = {Bind<&P::m_MiddleRowUI>()}},
        {.id = N::AdButton, .name = "AdButton", .parent = N::MiddleRow, .make = Add<RectTransform, Image, Button>(),
         .binds = {Bind<&P::m_AdButton>()}},
        {.id = N::AdButtonOverlay, .name = "Overlay", .parent = N::AdButton, .make = Add<RectTransform, Image>(),
         .binds = {Bind<&P::m_AdButtonOverlay>()}},
        {.id = N::AdButtonSkipAdBanner, .name = "SkipAdBanner", .parent = N::AdButton, .make = Add<RectTransform>(),
         .active = false, .binds = {Bind<&P::m_AdButtonSkipAdBanner>()}},
        {.id = N::DiamondButton, .name = "DiamondButton", .parent = N::MiddleRow,
         .make = Add<RectTransform, Image, Button>(), .binds = {Bind<&P::m_DiamondButton>()}},
        {.id = N::DiamondButtonOverlay, .name = "Overlay", .parent = N::DiamondButton,
         .make = Add<RectTransform, Image>(), .binds = {Bind<&P::m_DiamondButtonOverlay>()}},
        {.id = N::DiamondButtonSkipAdBanner, .name = "SkipAdBanner", .parent = N::DiamondButton,
         .make = Add<RectTransform>(), .active = false, .binds = {Bind<&P::m_DiamondButtonSkipAdBanner>()}},
        {.id = N::DiamondsPrice, .name = "Price", .parent = N::DiamondButton, .make = Add<RectTransform, Text>(),
         .binds = {Bind<&P::m_DiamondsPrice>()}},
        {.id = N::SubscriptionButton, .name = "SubscriptionButton", .parent = N::MiddleRow,
         .make = Add<RectTransform, Image, Button>(), .binds = {Bind<&P::m_SubscriptionButton>()}},
        {.id = N::CloseButton, .name = "CloseButton", .parent = N::Root, .make = Add<RectTransform, Image, Button>(),
         .binds = {Bind<&P::m_CloseButton>()}},
        {.id = N::CloseTextNormal, .name = "TextNormal", .parent = N::CloseButton, .make = Add<RectTransform, Text>(),
         .binds = {Bind<&P::m_CloseTextNormal>()}},
        {.id = N::CloseTextSkipAd, .name = "TextSkipAd", .parent = N::CloseButton, .make = Add<RectTransform, Text>(),
         .active = false, .binds = {Bind<&P::m_CloseTextSkipAd>()}},
        {.id = N::CloseTextSkipAdAmount, .name = "TextSkipAdAmount", .parent = N::CloseButton,
         .make = Add<RectTransform, Text>(), .active = false, .binds = {Bind<&P::m_CloseTextSkipAdAmount>()}},
        {.id = N::Icon, .name = "Icon", .parent = N::Root, .make = Add<RectTransform, Image>(),
         .binds = {Bind<&P::m_Icon>()}},
        {.id = N::PercentageAmount, .name = "PercentageAmount", .parent = N::Root, .make = Add<RectTransform, Text>(),
         .binds = {Bind<&P::m_PercentageAmount>()}},
        {.id = N::ExtraTracksAmount, .name = "ExtraTracksAmount", .parent = N::Root,
         .make = Add<RectTransform, Text>(), .binds = {Bind<&P::m_ExtraTracksAmount>()}},
        {.id = N::HelpButton, .name = "HelpButton", .parent = N::Root, .make = Add<RectTransform, Image, Button>(),
         .binds = {Bind<&P::m_HelpButton>()}},
    };
    // The table refers to the rows above under the offer's own address, so a new node has to be
    // added to the rows, with a bind if the panel must reach it.
    static const assets::TemplateTable table{.address = kDistanceAd.address, .nodes = nodes};
    return table;
}
