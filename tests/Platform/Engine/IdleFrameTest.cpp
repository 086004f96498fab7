// A frame in which nothing happens must not touch the heap: the game sits idle for most of its frames, 60 a
// second, and an allocation there is a cost paid all the time (and usually a list rebuilt every frame).
// test_platform links the counting allocator (ringword_allocation_counter) for this.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <string>

#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"

namespace {

class Idle : public engine::Script {
protected:
    void Update() override {}
    void LateUpdate() override {}
};

engine::Routine EveryFrame() {
    while (true) {
        co_yield nullptr;
    }
}

engine::Routine Waiting(engine::Yielded wait) {
    while (true) {
        co_yield wait;
    }
}

engine::Routine AroundANestedRoutine() { co_yield EveryFrame(); }

engine::Routine UntilNever() { co_yield engine::WaitUntil([] { return false; }); }

Idle& IdleScript(const char* name) { return *engine::GameObject::Create(name)->AddComponent<Idle>(); }

struct IdleWorld {
    std::string name;
    std::function<void()> build;
};

void PrintTo(const IdleWorld& world, std::ostream* out) { *out << world.name; }

class IdleFrameTest : public ::testing::TestWithParam<IdleWorld> {
protected:
    engine::TestHost host_;
};

TEST_P(IdleFrameTest, AllocatesNothing) {
    GetParam().build();
    // Warm-up: new scripts start and every list of the loop grows to its working size.
    host_.Frames(10);
    const long before = engine::AllocationCount();
    host_.Frames(100);
    EXPECT_EQ(engine::AllocationCount() - before, 0) << "allocations over 100 idle frames";
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, IdleFrameTest,
    ::testing::Values(
        IdleWorld{"Empty", [] {}},
        IdleWorld{"ScriptsWithEmptyHooks",
                  [] {
                      for (int i = 0; i < 50; ++i) {
                          IdleScript("idle");
                      }
                  }},
        IdleWorld{"InactiveAndDisabledScripts",
                  [] {
                      IdleScript("inactive").gameObject()->SetActive(false);
                      IdleScript("disabled").SetEnabled(false);
                  }},
        IdleWorld{"RoutinesYieldingEveryFrame",
                  [] {
                      for (int i = 0; i < 50; ++i) {
                          IdleScript("routine").StartCoroutine(EveryFrame());
                      }
                  }},
        IdleWorld{"RoutinesWaitingForTime",
                  [] {
                      Idle& script = IdleScript("waiting");
                      script.StartCoroutine(Waiting(engine::WaitForSeconds{1000.0f}));
                      script.StartCoroutine(Waiting(engine::WaitForSecondsRealtime{1000.0f}));
                      script.StartCoroutine(Waiting(engine::WaitForEndOfFrame{}));
                      script.StartCoroutine(Waiting(engine::WaitForFixedUpdate{}));
                  }},
        IdleWorld{"RoutinesWaitingOnOthers",
                  [] {
                      Idle& script = IdleScript("waiting");
                      script.StartCoroutine(AroundANestedRoutine());
                      script.StartCoroutine(UntilNever());
                  }}),
    [](const ::testing::TestParamInfo<IdleWorld>& info) { return info.param.name; });

// The check above passes for nothing if an allocation slips past the counter: every form of operator new
// and every C allocation function counts once. The pointers go through a volatile so that the compiler
// cannot drop the allocations.
struct alignas(64) OverAligned {
    char bytes[64];
};

struct AllocationForm {
    const char* name;
    std::function<void()> allocateAndFree;
    long allocations = 1;
};

TEST(AllocationCounter, CountsEveryFormOfNewAndMalloc) {
    static void* volatile kept = nullptr;
    const AllocationForm forms[] = {
        {"new", [] { kept = new int(1); delete static_cast<int*>(kept); }},
        {"new[]", [] { kept = new int[4]; delete[] static_cast<int*>(kept); }},
        {"nothrow new", [] { kept = new (std::nothrow) int(1); delete static_cast<int*>(kept); }},
        {"aligned new", [] { kept = new OverAligned; delete static_cast<OverAligned*>(kept); }},
        {"aligned new[]", [] { kept = new OverAligned[2]; delete[] static_cast<OverAligned*>(kept); }},
        {"malloc", [] { kept = std::malloc(24); std::free(kept); }},
        {"calloc", [] { kept = std::calloc(3, 8); std::free(kept); }},
        {"realloc of nothing", [] { kept = std::realloc(nullptr, 24); std::free(kept); }},
        {"malloc, then realloc to a larger block",
         [] {
             kept = std::malloc(8);
             kept = std::realloc(kept, 4096);
             std::free(kept);
         },
         2},
        {"aligned_alloc", [] { kept = std::aligned_alloc(64, 128); std::free(kept); }},
        {"posix_memalign",
         [] {
             void* memory = nullptr;
             ASSERT_EQ(posix_memalign(&memory, 64, 128), 0);
             kept = memory;
             std::free(kept);
         }},
        {"malloc inside the C library (the FILE of fopen)",
         [] {
             std::FILE* file = std::fopen("/dev/null", "r");
             ASSERT_NE(file, nullptr);
             std::fclose(file);
         }},
    };
    for (const AllocationForm& form : forms) {
        const long before = engine::AllocationCount();
        form.allocateAndFree();
        EXPECT_EQ(engine::AllocationCount() - before, form.allocations) << form.name;
    }
}

}  // namespace
