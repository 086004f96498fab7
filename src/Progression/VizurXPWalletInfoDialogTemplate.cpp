/*
 * Builds the dialog's node table: the shared dialog rows come first, then the wallet's own rows
 * are written over the remaining slots. Each row's slot is its enum value, so the enum's order and
 * the array's size of 10 have to match. The binds connect the nodes to the dialog's fields, which
 * its code later fills and animates.
 */
#include <algorithm>
#include <array>

#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "UI/DialogRows.h"

namespace {

using N = VizurXPWalletInfoDialogNode;
using D = VizurXPWalletInfoDialog;
using assets::Add;
using assets::Bind;

constexpr engine::Color kWallet{0.62F, 0.22F, 0.58F, 1};
constexpr engine::Color kToken{1.0F, 0.57F, 0.95F, 1};

// The numbers are captured by value because the maker runs after Line has returned. The text
// starts empty; UpdateTimers and InitOnShow write it.
auto Line(float y, float height, float fontSize) {
    return Add<ui::RectTransform, ui::Text>([y, height, fontSize](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {dialog_rows::kPanelSize.x - 100.0F, height}, y);
        layout::Write(text, "", fontSize, engine::Color::white());
    });
}

}  // namespace

const assets::TemplateTable& VizurXPWalletInfoDialogTemplate() {
    // Built on the first call and reused by later ones.
    static const auto nodes = [] {
        const auto plain = dialog_rows::Rows<N, D>("VizurXP/wallet_info_title");
        std::array<assets::TemplateNode, 10> rows{};
        std::copy(plain.begin(), plain.end(), rows.begin());
        // Has to follow the copy, which would otherwise overwrite it. InitOnShow resizes the panel
        // through this bind.
        rows[static_cast<std::size_t>(N::Panel)].binds = {Bind<&D::m_Window>()};
        rows[static_cast<std::size_t>(N::Status)] = {
            .id = N::Status, .name = "Status", .parent = N::Panel, .make = Line(-170.0F, 70.0F, 48.0F),
            .binds = {Bind<&D::StatusText>(N::Root)}};
        rows[static_cast<std::size_t>(N::Description)] = {
            .id = N::Description, .name = "Description", .parent = N::Panel, .make = Line(-250.0F, 160.0F, 34.0F),
            .binds = {Bind<&D::DescriptionText>(N::Root)}};
        rows[static_cast<std::size_t>(N::Wallet)] = {
            .id = N::Wallet,
            .name = "Wallet",
            .parent = N::Panel,
            .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                layout::Pin(rect, {0.5F, 0.0F}, {160.0F, 110.0F}, {0.0F, 230.0F});
                layout::Paint(image, kWallet);
            })};
        // DropToken copies this node's colour and size and uses its parent, so tokens fall inside
        // the Wallet node.
        rows[static_cast<std::size_t>(N::Token)] = {
            .id = N::Token,
            .name = "Token",
            .parent = N::Wallet,
            .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
                layout::Pin(rect, {0.5F, 0.5F}, {50.0F, 50.0F});
                layout::Paint(image, kToken);
            }),
            .binds = {Bind<&D::Tokens>(N::Root)}};
        return rows;
    }();
    static const assets::TemplateTable table{.address = kVizurXPWalletInfoDialog.address, .nodes = nodes};
    return table;
}
