#pragma once

#include "UI/BasicDialog.h"

// The vault's offer. Its vault and offer are not built: it opens and closes as a dialog does.
class VaultScreen : public BasicDialog {
public:
    // A level bonus waits for the vault button. Nothing sets it while the vault's levels are not built.
    static bool NeedsAnimation();
    static void SetNeedsAnimation(bool needs);
    // The feature "default_vault" is unlocked.
    static bool IsFeatureUnlocked();
};
