#include "platform/linux/change_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace rs::os {
namespace {

// What changes a watched file, and what changes a watched folder's list of
// entries; a write into a file of the folder is not among the latter.
constexpr unsigned kFileChanges = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr unsigned kFolderChanges = IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVE | IN_DELETE_SELF | IN_MOVE_SELF;

bool Watch(ChangeWatch watch, const char* path, unsigned changes) {
    return watch != kNoChangeWatch && inotify_add_watch(watch, path, changes) >= 0;
}

}  // namespace

ChangeWatch OpenChangeWatch() {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return watch >= 0 ? watch : kNoChangeWatch;
}

bool WatchFile(ChangeWatch watch, const char* path) { return Watch(watch, path, kFileChanges); }

bool WatchFolder(ChangeWatch watch, const char* path) { return Watch(watch, path, kFolderChanges | IN_ONLYDIR); }

bool TakeChangeNotices(ChangeWatch watch) {
    if (watch == kNoChangeWatch) return false;
    // Room for many notices at a time, each with the longest entry name.
    alignas(inotify_event) char notices[16 * (sizeof(inotify_event) + 256)];
    bool taken = false;
    for (;;) {
        const ssize_t got = read(watch, notices, sizeof notices);
        if (got > 0) {
            taken = true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // EAGAIN: nothing more pending.
        return taken;
    }
}

void CloseChangeWatch(ChangeWatch watch) {
    if (watch != kNoChangeWatch) close(watch);
}

}  // namespace rs::os
