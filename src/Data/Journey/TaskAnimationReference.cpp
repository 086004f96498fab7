/*
 * Defines the serialization that TaskAnimationReference declares in its header.
 */
#include "Data/Journey/TaskAnimationReference.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(TaskAnimationReference)
