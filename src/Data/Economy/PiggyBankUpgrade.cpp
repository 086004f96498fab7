/*
 * Defines the JSON serialisation of a piggy-bank tier's limit and price.
 */
#include "Data/Economy/PiggyBankUpgrade.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(PiggyBankUpgrade)
