#pragma once

#include <gtest/gtest.h>

#include "Data/Config/TitleDataManager.h"
#include "Platform/Engine/TestHost.h"

using TDM = TitleDataManager;

// A title-data manager of its own, loaded from the texts a test puts in `data`.
class TitleDataManagerTest : public ::testing::Test, public engine::TestHost {
protected:
    TitleDataManager titleData;
    TDM::TitleDataMap data;

    void Load() { titleData.InitializeTitleData(nullptr, data, nullptr); }
};
