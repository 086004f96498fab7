/*
 * Instantiates the JSON record code of the notification type in one place.
 */
#include "Data/Config/NotificationData.h"

#include "Platform/Json/RecordCodec.h"

SERIAL_DEFINE(NotificationData)
