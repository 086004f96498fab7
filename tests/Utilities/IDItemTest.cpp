/*
 * Checks that an IDItem prints exactly its id, the empty one included, and that a derived record
 * does the same through a pointer to its base.
 */
#include "Utilities/IDItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LandmarkRecord : IDItem {};

TEST(IDItemTest, PrintsAsItsId) {
    for (const char* id : {"lm1_1", "", "task+7"}) {
        IDItem item;
        item.id = id;
        EXPECT_EQ(item.ToString(), id);
    }
}

TEST(IDItemTest, ADerivedRecordPrintsThroughItsBase) {
    auto landmark = std::make_shared<LandmarkRecord>();
    landmark->id = "lm1_1";
    const std::shared_ptr<IDItem> asBase = landmark;
    EXPECT_EQ(asBase->ToString(), "lm1_1");
}

}  // namespace
