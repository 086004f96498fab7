/*
 * Fills the shared plain-dialog rows with the piggy bank's title term, once, and hands out that
 * same table afterwards.
 */
#include "UI/PiggyBankScreen.h"
#include "UI/PiggyBankScreenNodes.h"
#include "UI/DialogRows.h"

const assets::TemplateTable& PiggyBankScreenTemplate() {
    static const auto nodes = dialog_rows::Rows<PiggyBankScreenNode, PiggyBankScreen>("Shop/piggy_bank_title");
    static const assets::TemplateTable table{.address = kPiggyBankScreen.address, .nodes = nodes};
    return table;
}
