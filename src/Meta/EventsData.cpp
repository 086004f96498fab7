#include "Meta/EventsData.h"

#include "Data/UserData.h"

int EventsData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Events, TitleData::Events); }

void EventsData::FromJson(std::string_view json) { ReadSectionInPlace(*this, json); }
