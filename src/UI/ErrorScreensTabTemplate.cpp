#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

const assets::TemplateTable& ErrorScreensTabTemplate() {
    using N = ErrorScreensTabNode;
    using assets::Add;
    using assets::Bind;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, ErrorScreensTab>(), .active = false},
        {.id = N::AuthenticationError,
         .name = "AuthenticationErrorScreen",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_AuthenticationErrorScreen>()}},
        {.id = N::ErrorCode,
         .name = "ErrorCode",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorCodeText>()}},
        {.id = N::ErrorHeader,
         .name = "ErrorHeader",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorHeaderText>()}},
        {.id = N::ErrorDescription,
         .name = "ErrorDescription",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorDescriptionText>()}},
        {.id = N::DetailsButton,
         .name = "DetailsButton",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_DetailsButton>()}},
        {.id = N::DetailsLabel,
         .name = "Label",
         .parent = N::DetailsButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform&, ui::Text& text) {
             layout::WriteTerm(text, "UI/details", 40.0f, engine::Color::white());
         })},
        {.id = N::DetailsOverlay,
         .name = "DetailsOverlay",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_DetailsOverlay>()}},
        {.id = N::ErrorDetails,
         .name = "Details",
         .parent = N::DetailsOverlay,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorDetailsText>()}},
        {.id = N::CloseDetailsButton,
         .name = "CloseDetailsButton",
         .parent = N::DetailsOverlay,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&ErrorScreensTab::m_CloseDetailsButton>()}},
        {.id = N::CloseDetailsLabel,
         .name = "Label",
         .parent = N::CloseDetailsButton,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform&, ui::Text& text) {
             layout::WriteTerm(text, "UI/close", 40.0f, engine::Color::white());
         })},
        {.id = N::CloseButton,
         .name = "CloseButton",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&ErrorScreensTab::m_CloseErrorButton>()}},
        {.id = N::IDButton,
         .name = "IDButton",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_IDButton>()}},
        {.id = N::IDButtonLabel,
         .name = "Label",
         .parent = N::IDButton,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_IDButtonLabel>()}},
        {.id = N::RestartToContinue,
         .name = "RestartToContinueScreen",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_RestartToContinueScreen>()}},
        {.id = N::RestartButton,
         .name = "RestartButton",
         .parent = N::RestartToContinue,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&ErrorScreensTab::m_RestartButton>()}},
    };
    static const assets::TemplateTable table{.address = kErrorScreensTab.address, .nodes = nodes};
    return table;
}
