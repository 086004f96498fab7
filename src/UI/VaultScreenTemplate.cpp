/*
 * Builds the vault dialog's table once from the shared dialog rows, with VaultScreen as script and
 * "Shop/vault_title" as title term.
 */
#include "UI/VaultScreen.h"
#include "UI/VaultScreenNodes.h"
#include "UI/DialogRows.h"

const assets::TemplateTable& VaultScreenTemplate() {
    static const auto nodes = dialog_rows::Rows<VaultScreenNode, VaultScreen>("Shop/vault_title");
    static const assets::TemplateTable table{.address = kVaultScreen.address, .nodes = nodes};
    return table;
}
