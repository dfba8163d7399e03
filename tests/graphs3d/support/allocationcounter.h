#ifndef ALLOCATIONCOUNTER_H
#define ALLOCATIONCOUNTER_H

// Counts the heap allocations of the whole program by replacing the global
// operator new and delete: include this header in exactly one source file
// of a program. AddressSanitizer keeps its own books of every allocation;
// under it nothing is replaced and the count stays 0.

#include <QtCore/qglobal.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ALLOCATIONCOUNTER_ENABLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOCATIONCOUNTER_ENABLED 0
#endif
#endif
#ifndef ALLOCATIONCOUNTER_ENABLED
#define ALLOCATIONCOUNTER_ENABLED 1
#endif

namespace AllocationCounter {

inline std::atomic<qint64> allocations{ 0 };

// Allocations since the program started.
inline qint64 count()
{
    return allocations.load();
}

} // namespace AllocationCounter

#if ALLOCATIONCOUNTER_ENABLED
void *operator new(std::size_t size)
{
    ++AllocationCounter::allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

#endif // ALLOCATIONCOUNTER_H
