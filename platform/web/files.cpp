// Output files in memory, for the browser: a page has no file system of its
// own, so the two documents are kept in the store below and the page offers
// them from there. The store keeps the promises of platform/system.h as a
// disk would: create-or-empty, whole block writes, cut back, close, and a
// file held open by this program is refused with the sharing violation and
// keeps its bytes.
#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/error_codes.h"
#include "platform/system.h"
#include "platform/web/memory_files.h"

namespace rs::os {
namespace {

constexpr int kErrorInvalidHandle = 6;
constexpr int kErrorNotEnoughMemory = 8;

// A file of the store. Emptied or forgotten, it keeps the room its bytes
// took, so that a page that runs again and again writes into memory it
// already has instead of growing a new block for every run.
struct File {
    std::string bytes;
    bool exists = false;
};

struct Store {
    std::map<std::string, File, std::less<>> files;  // map nodes stay where they are
    std::map<FileHandle, File*> open;
    FileHandle nextHandle = 1;
    std::size_t bytes = 0;  // in all files
    std::size_t limit = static_cast<std::size_t>(-1);
};

Store& TheStore() {
    static Store store;
    return store;
}

int lastErrorCode = 0;

bool Fail(int code) {
    lastErrorCode = code;
    return false;
}

FileHandle Refuse(int code) {
    lastErrorCode = code;
    return kNoFile;
}

// The store has no folders: a name with a folder part names a path that
// does not exist, and so does the empty name.
bool NamesAFolder(const char* name) { return std::strpbrk(name, "/\\") != nullptr; }

bool IsOpen(const Store& store, const File& file) {
    for (const auto& [handle, openFile] : store.open)
        if (openFile == &file) return true;
    return false;
}

File* OpenFile(Store& store, FileHandle handle) {
    const auto found = store.open.find(handle);
    return found == store.open.end() ? nullptr : found->second;
}

// Makes room for that many more bytes, doubling as the file grows; false
// when there is no memory for it. Only this rare step can fail, so the
// append of every block needs no way out of its own.
bool MakeRoom(std::string& bytes, std::size_t more) {
    if (bytes.capacity() - bytes.size() >= more) return true;
    try {
        bytes.reserve(std::max(2 * bytes.capacity(), bytes.size() + more));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

void Empty(Store& store, File& file) {
    store.bytes -= file.bytes.size();
    file.bytes.clear();
}

}  // namespace

FileHandle CreateOrEmptyFile(const char* name) {
    if (name == nullptr || *name == '\0' || NamesAFolder(name)) return Refuse(kErrorPathNotFound);
    Store& store = TheStore();
    try {
        File& file = store.files[name];
        if (IsOpen(store, file)) return Refuse(kErrorSharingViolation);
        Empty(store, file);
        file.exists = true;
        const FileHandle handle = store.nextHandle++;
        store.open.emplace(handle, &file);
        return handle;
    } catch (const std::bad_alloc&) {
        return Refuse(kErrorNotEnoughMemory);
    }
}

bool WriteBlock(FileHandle handle, const void* data, std::size_t size) {
    Store& store = TheStore();
    File* file = OpenFile(store, handle);
    if (file == nullptr) return Fail(kErrorInvalidHandle);
    const std::size_t room = store.bytes < store.limit ? store.limit - store.bytes : 0;
    const std::size_t part = size < room ? size : room;
    if (!MakeRoom(file->bytes, part)) return Fail(kErrorNotEnoughMemory);
    file->bytes.append(static_cast<const char*>(data), part);  // allocates nothing now
    store.bytes += part;
    return part == size || Fail(kErrorDiskFull);
}

void CutBackTo(FileHandle handle, std::int64_t length) {
    Store& store = TheStore();
    File* file = OpenFile(store, handle);
    if (file == nullptr || length < 0 || file->bytes.size() <= static_cast<std::uint64_t>(length)) return;
    store.bytes -= file->bytes.size() - static_cast<std::size_t>(length);
    file->bytes.resize(static_cast<std::size_t>(length));
}

bool CloseFile(FileHandle handle) { return TheStore().open.erase(handle) == 1 || Fail(kErrorInvalidHandle); }

int LastErrorCode() { return lastErrorCode; }

// Nothing in a page signals a file call.
void PrepareProcessForFileCalls() {}

namespace web {

const std::string* StoredFile(const std::string& name) {
    const Store& store = TheStore();
    const auto found = store.files.find(name);
    return found == store.files.end() || !found->second.exists ? nullptr : &found->second.bytes;
}

void EmptyStore() {
    Store& store = TheStore();
    for (auto& [name, file] : store.files) {
        file.bytes.clear();
        file.exists = false;
    }
    store.open.clear();
    store.bytes = 0;
}

void LimitStoreTo(std::size_t bytes) { TheStore().limit = bytes; }

void NoStoreLimit() { TheStore().limit = static_cast<std::size_t>(-1); }

}  // namespace web
}  // namespace rs::os
