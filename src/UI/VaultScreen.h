#pragma once

#include "UI/BasicDialog.h"

// The vault's offer. Its vault and offer are not built: it opens and closes as a dialog does.
class VaultScreen : public BasicDialog {};
