/*
 * Describes the consent tab's node tree and ties its nodes to the private fields of
 * GDPRQuestionTab, which names this function as a friend for that purpose.
 */
#include "GameSetup/GDPRQuestionTab.h"
#include "GameSetup/GDPRQuestionTabNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"

const assets::TemplateTable& GDPRQuestionTabTemplate() {
    using N = GDPRQuestionTabNode;
    using T = GDPRQuestionTab;
    using assets::Add;
    using assets::Bind;
    // The three buttons differ only in id, name and bound field. All sit under Panel, whose
    // CanvasGroup is the one Accept fades.
    const auto button = [](N id, std::string_view name, assets::Binding bind) {
        return assets::TemplateNode{
            .id = id, .name = name, .parent = N::Panel, .make = Add<ui::RectTransform, ui::Button>(), .binds = {bind}};
    };
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<T>()},
        {.id = N::Panel,
         .name = "Panel",
         .parent = N::Root,
         .make = Add<ui::CanvasGroup>(),
         .binds = {Bind<&T::m_Panel>()}},
        button(N::PolicyButton, "PolicyButton", Bind<&T::m_PolicyButton>()),
        button(N::TOSButton, "TOSButton", Bind<&T::m_TOSButton>()),
        button(N::AcceptButton, "AcceptButton", Bind<&T::m_AcceptButton>()),
    };
    // Static like the nodes it refers to, since callers receive a reference that must outlast this
    // call.
    static const assets::TemplateTable table{.address = kGDPRQuestionTab.address, .nodes = nodes};
    return table;
}
