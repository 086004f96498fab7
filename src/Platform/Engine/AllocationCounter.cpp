// Counts every heap allocation of the program: each form of the global operator new and the C allocation
// functions (malloc, calloc, realloc, aligned_alloc, posix_memalign, memalign), so that a count of 0 also
// holds for the C library and for code that allocates without new.
//
// Without AddressSanitizer the C functions are replaced by counting ones that forward to the C library's
// own allocator (glibc's __libc_* entry points, which stay available beside a replaced malloc), and
// operator new allocates there directly so that it counts once. AddressSanitizer brings its own allocator
// and refuses a second malloc; there the count comes from its allocation hook, which sees new and the C
// functions alike (only the few C functions it implements itself, such as strdup, allocate past it).
//
// Every form of operator new and delete is replaced, all going to malloc and free, so that any pairing
// the library makes works: replacing only some forms breaks under AddressSanitizer, which then sees its
// own nothrow new (std::stable_sort's buffer) freed by our delete.
#include "Platform/Engine/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

// The replaced operator new and delete pair malloc with free on purpose; GCC's check cannot see that.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RINGWORD_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RINGWORD_SANITIZER_ALLOCATOR 1
#endif
#endif

#if defined(RINGWORD_SANITIZER_ALLOCATOR)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

std::atomic<long> allocations{0};

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

#if defined(RINGWORD_SANITIZER_ALLOCATOR)

namespace {

void* Malloc(std::size_t size) noexcept { return std::malloc(size); }
void* AlignedMalloc(std::size_t alignment, std::size_t size) noexcept { return std::aligned_alloc(alignment, size); }
// The hook counts.
void CountNew() {}

void OnAllocation(const volatile void*, std::size_t) { Count(); }
void OnRelease(const volatile void*) {}

[[maybe_unused]] const int kHooksInstalled = __sanitizer_install_malloc_and_free_hooks(&OnAllocation, &OnRelease);

}  // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

void* Malloc(std::size_t size) noexcept { return __libc_malloc(size); }
void* AlignedMalloc(std::size_t alignment, std::size_t size) noexcept { return __libc_memalign(alignment, size); }
void CountNew() { Count(); }

bool IsPowerOfTwo(std::size_t value) { return value != 0 && (value & (value - 1)) == 0; }

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

// A resize is counted like an allocation: it may move the block. Shrinking to nothing frees.
void* realloc(void* memory, std::size_t size) noexcept {
    if (memory == nullptr || size != 0) {
        Count();
    }
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    Count();
    void* memory = __libc_memalign(alignment, size);
    if (memory == nullptr) {
        return ENOMEM;
    }
    *out = memory;
    return 0;
}

}  // extern "C"

#endif

namespace {

void* Allocate(std::size_t size) noexcept {
    CountNew();
    return Malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    CountNew();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return AlignedMalloc(align, size == 0 ? align : (size + align - 1) / align * align);
}

void* OrThrow(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

namespace engine {
long AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace engine

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return OrThrow(AllocateAligned(size, alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
