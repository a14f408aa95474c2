/*
 * Keeps a running total of live heap bytes, counts open descriptors and turns an errno into the
 * failure a test should see. Without AddressSanitizer the allocation functions below adjust
 * liveBytes as blocks come and go, and LiveHeapBytes reads it; with it they are left out and the
 * sanitizer's allocator is asked. The total covers the whole process, so it is the difference
 * between two readings that tells about a stretch of code.
 */
#include "reliability_support.h"

#include <dirent.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RELIABILITY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer by this macro, clang by the feature test above. That test is nested
// because a preprocessor without __has_feature could not parse the call within one condition.
#define RELIABILITY_ASAN 1
#endif
#ifdef RELIABILITY_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#ifndef RELIABILITY_ASAN
// Outside sanitizer builds the heap is counted here: malloc and its kin are
// replaced by counting versions of glibc's own. glibc's mallinfo2 cannot be
// used, as it counts the chunks in its per-thread caches as still in use.
extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* pointer);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
// Initialized statically, so allocations made before any constructor runs are counted too. Threads
// update it atomically; relaxed order is enough, as it guards no other data.
long long liveBytes = 0;

// Adds the block's usable size, not the size asked for: free can learn only the usable size, and
// both sides must use the same figure to cancel out.
void* Counted(void* pointer) {
    if (pointer != nullptr)
        __atomic_add_fetch(&liveBytes, static_cast<long long>(malloc_usable_size(pointer)), __ATOMIC_RELAXED);
    return pointer;
}
}  // namespace

extern "C" {
void* malloc(size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
void free(void* pointer) {
    if (pointer == nullptr) return;
    // The size has to be read while the block is still allocated, so the count goes down before
    // the block is released.
    __atomic_sub_fetch(&liveBytes, static_cast<long long>(malloc_usable_size(pointer)), __ATOMIC_RELAXED);
    __libc_free(pointer);
}
void* realloc(void* pointer, size_t size) {
    // Taken before the call, which may release the old block. Growing a block from 24 usable bytes
    // to 40 then adds 40 - 24 = 16. A null result with a nonzero size leaves the old block
    // allocated, so the count stays; with size 0 glibc has freed it.
    const long long old = pointer != nullptr ? static_cast<long long>(malloc_usable_size(pointer)) : 0;
    void* moved = __libc_realloc(pointer, size);
    if (moved != nullptr)
        __atomic_add_fetch(&liveBytes, static_cast<long long>(malloc_usable_size(moved)) - old, __ATOMIC_RELAXED);
    else if (size == 0 && pointer != nullptr) __atomic_sub_fetch(&liveBytes, old, __ATOMIC_RELAXED);
    return moved;
}
void* memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** result, size_t alignment, size_t size) {
    void* pointer = Counted(__libc_memalign(alignment, size));
    // The error is the return value here, and the caller's pointer is left untouched.
    if (pointer == nullptr) return ENOMEM;
    *result = pointer;
    return 0;
}
void* valloc(size_t size) { return Counted(__libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size)); }
}
#endif

namespace reliability {

int OpenDescriptorCount() {
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr) return -1;
    int count = 0;
    while (const dirent* entry = readdir(directory)) {
        // Skips "." and "..". With only 0, 1 and 2 open the listing has four numbers, the fourth
        // being the directory's own, and the result is 3.
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(directory);
    return count - 1;
}

long long LiveHeapBytes() {
#ifdef RELIABILITY_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return __atomic_load_n(&liveBytes, __ATOMIC_RELAXED);
#endif
}

ExpectedFailure ExpectedFailureForErrno(int errnoValue) {
    // Stays for an errno without a case: ENOLCK, for example, gives 31 and "I/O error 31".
    int code = 31;
    switch (errnoValue) {
        // clang-format off
        case ENOENT: case ENOTDIR: code = 3; break;
        case EMFILE: case ENFILE: code = 4; break;
        case EACCES: case EPERM: case EISDIR: case EROFS: code = 5; break;
        case EAGAIN: case ETXTBSY: code = 32; break;
        case ENOSPC: case EDQUOT: code = 112; break;
        case EBADF: code = 6; break;
        case ENOMEM: code = 8; break;
        case ENXIO: case ENODEV: code = 21; break;
        case EIO: case ESTALE: code = 1117; break;
        // clang-format on
        case EINVAL: code = 87; break;
        case EPIPE: code = 109; break;
        case EBUSY: code = 170; break;
        case ENAMETOOLONG: code = 206; break;
        case EFBIG: code = 223; break;
        case ELOOP: code = 1921; break;
        case EILSEQ: code = 123; break;
        case EOPNOTSUPP: code = 50; break;
        case EFAULT: code = 487; break;
        case EINTR: code = 1223; break;
        default: break;
    }
    switch (code) {
        case 2: return {code, "File not found"};
        case 3: return {code, "Invalid filename"};
        case 4: return {code, "Too many open files"};
        case 5: return {code, "File access denied"};
        default: return {code, "I/O error " + std::to_string(code)};
    }
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<int>& FileCallErrnos() {
    static const std::vector<int> errnos{ENOSPC, EIO,    EDQUOT, EFBIG, EPIPE,  EINVAL, EBADF,
                                         EACCES, EPERM,  EROFS,  ENXIO, ENODEV, ENOMEM, EAGAIN,
                                         EBUSY,  ESTALE, EFAULT, ELOOP, EMFILE, ENOLCK, ECONNRESET};
    return errnos;
}

}  // namespace reliability
