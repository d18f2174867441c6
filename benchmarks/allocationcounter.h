#ifndef ALLOCATIONCOUNTER_H
#define ALLOCATIONCOUNTER_H

// Counts every malloc, calloc and realloc of the process, the Qt libraries
// included (Qt's containers allocate with malloc, not operator new). Include
// it in one file of a benchmark executable: it replaces the C library's
// functions and forwards to glibc's own.
#include <atomic>
#include <cstddef>
#include <cstdlib>

inline std::atomic<long long> g_allocations{0};

#if defined(__GLIBC__)
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *memory, std::size_t size);

void *malloc(std::size_t size)
{
    ++g_allocations;
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    ++g_allocations;
    return __libc_calloc(count, size);
}

void *realloc(void *memory, std::size_t size)
{
    ++g_allocations;
    return __libc_realloc(memory, size);
}
}
#else
#error "the allocation counter needs glibc"
#endif

#endif // ALLOCATIONCOUNTER_H
