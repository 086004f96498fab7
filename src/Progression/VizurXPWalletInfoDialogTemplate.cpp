#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "UI/DialogRows.h"

const assets::TemplateTable& VizurXPWalletInfoDialogTemplate() {
    static const auto nodes = dialog_rows::Rows<VizurXPWalletInfoDialogNode, VizurXPWalletInfoDialog>("VizurXP/wallet_info_title");
    static const assets::TemplateTable table{.address = kVizurXPWalletInfoDialog.address, .nodes = nodes};
    return table;
}
