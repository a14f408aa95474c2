// Output files in memory, for the browser: a page has no file system of its
// own, so the two documents are kept in the store below and the page offers
// them from there. The store keeps the promises of platform/system.h as a
// disk would: create-or-empty, whole block writes, cut back, close, and a
// file held open by this program is refused with the sharing violation and
// keeps its bytes.
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "platform/error_codes.h"
#include "platform/system.h"
#include "platform/web/memory_files.h"

namespace rs::os {
namespace {

constexpr int kErrorInvalidHandle = 6;
constexpr int kErrorNotEnoughMemory = 8;

struct Store {
    std::map<std::string, std::string, std::less<>> files;
    std::map<FileHandle, std::string> open;  // handle -> name
    FileHandle nextHandle = 1;
    std::size_t bytes = 0;                   // in all files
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

bool IsOpen(const Store& store, const std::string& name) {
    for (const auto& [handle, openName] : store.open)
        if (openName == name) return true;
    return false;
}

std::string* OpenFile(Store& store, FileHandle file) {
    const auto found = store.open.find(file);
    if (found == store.open.end()) return nullptr;
    return &store.files[found->second];
}

}  // namespace

FileHandle CreateOrEmptyFile(const char* name) {
    if (name == nullptr || *name == '\0' || NamesAFolder(name)) return Refuse(kErrorPathNotFound);
    Store& store = TheStore();
    try {
        const std::string key(name);
        if (IsOpen(store, key)) return Refuse(kErrorSharingViolation);
        std::string& content = store.files[key];
        store.bytes -= content.size();
        std::string().swap(content);
        const FileHandle handle = store.nextHandle++;
        store.open.emplace(handle, key);
        return handle;
    } catch (const std::bad_alloc&) {
        return Refuse(kErrorNotEnoughMemory);
    }
}

bool WriteBlock(FileHandle file, const void* data, std::size_t size) {
    Store& store = TheStore();
    std::string* content = OpenFile(store, file);
    if (content == nullptr) return Fail(kErrorInvalidHandle);
    const std::size_t room = store.bytes < store.limit ? store.limit - store.bytes : 0;
    const std::size_t part = size < room ? size : room;
    try {
        content->append(static_cast<const char*>(data), part);
    } catch (const std::bad_alloc&) {
        return Fail(kErrorNotEnoughMemory);
    }
    store.bytes += part;
    return part == size || Fail(kErrorDiskFull);
}

void CutBackTo(FileHandle file, std::int64_t length) {
    Store& store = TheStore();
    std::string* content = OpenFile(store, file);
    if (content == nullptr || length < 0 || content->size() <= static_cast<std::uint64_t>(length)) return;
    store.bytes -= content->size() - static_cast<std::size_t>(length);
    content->resize(static_cast<std::size_t>(length));
}

bool CloseFile(FileHandle file) {
    return TheStore().open.erase(file) == 1 || Fail(kErrorInvalidHandle);
}

int LastErrorCode() { return lastErrorCode; }

// Nothing in a page signals a file call.
void PrepareProcessForFileCalls() {}

namespace web {

const std::string* StoredFile(const std::string& name) {
    const Store& store = TheStore();
    const auto found = store.files.find(name);
    return found == store.files.end() ? nullptr : &found->second;
}

void EmptyStore() {
    Store& store = TheStore();
    store.files.clear();
    store.open.clear();
    store.bytes = 0;
}

void LimitStoreTo(std::size_t bytes) { TheStore().limit = bytes; }

void NoStoreLimit() { TheStore().limit = static_cast<std::size_t>(-1); }

}  // namespace web
}  // namespace rs::os
