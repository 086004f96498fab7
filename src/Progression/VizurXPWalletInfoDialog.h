#pragma once

#include "UI/BasicDialog.h"

// The XP-ration wallet's explanation. Its balance, upgrade offer and tutorial are not built: it opens and closes as a dialog does.
class VizurXPWalletInfoDialog : public BasicDialog {};
