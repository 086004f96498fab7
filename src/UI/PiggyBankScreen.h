#pragma once

#include "UI/BasicDialog.h"

// The piggy bank's offer. Its bank and offer are not built: it opens and closes as a dialog does.
class PiggyBankScreen : public BasicDialog {};
