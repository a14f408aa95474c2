// Notices of changes to files and folders on Linux (inotify), for a program
// that waits for them in its own event loop: it watches paths, waits until
// the watch's descriptor is readable, then takes the pending notices at
// once.
#pragma once

namespace rs::os {

// An open watch: a descriptor that is readable while notices are pending.
// kNoChangeWatch stands for none.
using ChangeWatch = int;
inline constexpr ChangeWatch kNoChangeWatch = -1;

// Opens a watch that never blocks and is closed across exec; kNoChangeWatch
// when the system gives none.
ChangeWatch OpenChangeWatch();

// Adds a file to the watch: a change of its content or attributes, and its
// deletion or renaming. Adds a folder: an entry created, deleted or renamed
// in it or out of it, a change of its attributes, and its own deletion. A
// path watched again (the same file) changes nothing; a path that now names
// another file is watched anew. False when the path cannot be watched (it
// does not exist, or no watches are left).
bool WatchFile(ChangeWatch watch, const char* path);
bool WatchFolder(ChangeWatch watch, const char* path);

// Takes every pending notice from the watch; true when there was at least
// one. A file or folder that was deleted or renamed is no longer watched.
bool TakeChangeNotices(ChangeWatch watch);

void CloseChangeWatch(ChangeWatch watch);

}  // namespace rs::os
