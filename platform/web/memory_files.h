// What the browser's implementation of platform/system.h offers its front
// end beyond the interface: the files live in memory, so the front end reads
// them from here and empties the store before a run; the decimal separator
// is the one the page read from the browser's language and hands in.
#pragma once

#include <cstddef>
#include <string>

namespace rs::os::web {

// The bytes a file of the store holds now, valid until the store next
// changes; null when no file of that name was created since the store was
// last emptied.
const std::string* StoredFile(const std::string& name);

// Forgets every file, and every handle still open (a later call with one of
// those handles fails as for any unknown handle).
void EmptyStore();

// Lets the store hold at most this many bytes in all its files: a write
// beyond that reaches the file only up to the limit and fails as on a full
// disk. A browser's memory is finite too; tests use it to fail a chosen
// write. NoStoreLimit() lifts it.
void LimitStoreTo(std::size_t bytes);
void NoStoreLimit();

// The separator UserDecimalSeparator() gives from now on, as the page read
// it (in UTF-8, possibly more than one byte); before the first call there
// is none, and the program reads with the point.
void SetUserDecimalSeparator(const std::string& separator);

}  // namespace rs::os::web
