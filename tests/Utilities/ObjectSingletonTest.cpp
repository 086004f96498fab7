/*
 * Checks how ObjectSingleton keeps one current instance for each type. Instance creates on demand,
 * GetInstance only looks, RemoveInstance destroys, and constructing an object by hand also makes
 * it the current one. Manager counts its constructions and destructions in static state that SetUp
 * clears before each test, so the tests can tell a reused object from a new one.
 */
#include "Utilities/ObjectSingleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/TestHost.h"

namespace {

struct Lifetimes {
    int constructed = 0;
    int destroyed = 0;
};

class Manager : public ObjectSingleton<Manager> {
public:
    static inline Lifetimes counts;
    // Serials start at 1 after each reset. They tell a rebuilt object from the old one even if it
    // lands at the same address.
    Manager() : serial(++counts.constructed) {}
    ~Manager() { ++counts.destroyed; }
    const int serial;
};

class OtherManager : public ObjectSingleton<OtherManager> {};

class ObjectSingletonTest : public ::testing::Test, protected engine::TestHost {
protected:
    void SetUp() override { Manager::counts = {}; }
};

TEST_F(ObjectSingletonTest, InstanceCreatesOnFirstUseOnly) {
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    Manager& first = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(&Manager::CreateInstance(), &first);
    EXPECT_EQ(Manager::GetInstance(), &first);
    EXPECT_EQ(Manager::counts.constructed, 1);
}

TEST_F(ObjectSingletonTest, GetInstanceNeverCreates) {
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::counts.constructed, 0);
}

TEST_F(ObjectSingletonTest, RemoveInstanceThenInstanceConstructsAFreshObject) {
    // The serial is copied out because the removal below destroys the object it belongs to.
    const int firstSerial = Manager::Instance().serial;
    Manager::RemoveInstance();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::counts.destroyed, 1);
    EXPECT_EQ(Manager::Instance().serial, firstSerial + 1);
    EXPECT_EQ(Manager::counts.constructed, 2);
}

TEST_F(ObjectSingletonTest, RemovingAnEmptySlotDoesNothing) {
    Manager::RemoveInstance();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::counts.destroyed, 0);
}

TEST_F(ObjectSingletonTest, ConstructingByHandReplacesTheRegisteredInstance) {
    Manager::Instance();
    // The constructor registers the object, which pushes out and destroys the one the slot owned.
    // The new object belongs to the unique_ptr, so the slot must refer to it without owning it.
    auto byHand = std::make_unique<Manager>();
    EXPECT_EQ(Manager::GetInstance(), byHand.get());
    EXPECT_EQ(Manager::counts.destroyed, 1) << "the replaced instance was owned by the slot alone";
    EXPECT_EQ(&Manager::Instance(), byHand.get());
}

TEST_F(ObjectSingletonTest, AHandMadeInstanceLeavesTheSlotWhenDestroyed) {
    auto byHand = std::make_unique<Manager>();
    byHand.reset();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    // A serial of 2 proves that a new object was built.
    EXPECT_EQ(Manager::Instance().serial, 2);
}

TEST_F(ObjectSingletonTest, DestroyingAReplacedObjectKeepsTheNewOne) {
    auto older = std::make_unique<Manager>();
    auto newer = std::make_unique<Manager>();
    // A dying object may clear the slot only if the slot still points to it; otherwise this would
    // unregister the newer one.
    older.reset();
    EXPECT_EQ(Manager::GetInstance(), newer.get());
}

TEST_F(ObjectSingletonTest, EachTypeHasItsOwnSlot) {
    Manager::Instance();
    EXPECT_EQ(OtherManager::GetInstance(), nullptr);
    OtherManager& other = OtherManager::Instance();
    Manager::RemoveInstance();
    EXPECT_EQ(OtherManager::GetInstance(), &other);
}

TEST_F(ObjectSingletonTest, ARelaunchEmptiesTheSlot) {
    Manager::Instance();
    // A relaunch must destroy the slot's object as well as forget it.
    Relaunch();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(Manager::counts.destroyed, 1);
}

}  // namespace
