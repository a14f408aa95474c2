/*
 * Copies a program, and the files its environment points to, into a fresh folder under /tmp that
 * other users can read. The constructor does all the work: it makes the folder, copies the program
 * and rewrites the environment entries to name the copies. Failures do not throw from the copy
 * helpers; the first one is kept in problem_, which the caller has to check before starting
 * anything. The destructor removes the folder, so the object must live as long as the program
 * runs.
 */
#include "unprivileged_hand_over.h"

#include <stdlib.h>

#include <system_error>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Folders need the execute bits as well as the read bits: without them another user could list
// names but not open what is inside.
constexpr fs::perms kReadableFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadableProgram = kReadableFolder;
constexpr fs::perms kReadableFile =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

// The variables whose value names files the unprivileged user must read.
constexpr const char* kSanitizerOptions[] = {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"};
constexpr const char* kSuppressionsKey = "suppressions=";

// Empty parts are kept, so "a::b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto colon = text.find(':', start);
        // At the last part colon is npos, and the large count this makes is cut by substr to the
        // rest of the text.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

std::string JoinWithColons(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ":") + part;
    return joined;
}

bool IsSanitizerOptions(const std::string& name) {
    for (const char* options : kSanitizerOptions) {
        if (name == options) return true;
    }
    return false;
}

// Mode bits are set outright: the umask of the test's user must not decide
// what another user may read.
bool SetMode(const fs::path& path, fs::perms mode) {
    // The overloads with an error code report a failure as a value, which lets the callers turn it
    // into a problem text.
    std::error_code error;
    fs::permissions(path, mode, fs::perm_options::replace, error);
    return !error;
}

// The folder a copy goes into, made where missing (one level below the
// hand-over folder at most).
bool MakeReadableParent(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    return !error && SetMode(path.parent_path(), kReadableFolder);
}

// Every folder of a tree may be entered and read by all, every file read.
bool MakeTreeReadable(const fs::path& top) {
    std::error_code error;
    if (!SetMode(top, kReadableFolder)) return false;
    // increment is used instead of ++ because it reports into error, which ends the loop and makes
    // the result false.
    for (auto it = fs::recursive_directory_iterator(top, error); !error && it != fs::end(it); it.increment(error)) {
        if (!SetMode(it->path(), it->is_directory() ? kReadableFolder : kReadableFile)) return false;
    }
    return !error;
}

}  // namespace

UnprivilegedHandOver::UnprivilegedHandOver(const std::string& program, std::vector<std::string> environment) {
    // /tmp itself, not TMPDIR: that may be as private as the checkout.
    std::string pattern = "/tmp/riemann-hand-over-XXXXXX";
    // The originals stand in until the copies are made, so an early return leaves both members
    // filled.
    program_ = program;
    environment_ = environment;
    // mkdtemp writes the chosen name over the X's in pattern and makes the folder for its owner
    // alone, hence the SetMode that follows.
    if (mkdtemp(pattern.data()) == nullptr) {
        problem_ = "cannot make a folder for the unprivileged user in /tmp";
        return;
    }
    folder_ = pattern;
    if (!SetMode(folder_, kReadableFolder)) {
        problem_ = "cannot open " + pattern + " to the unprivileged user";
        return;
    }
    // Under its own name, in a folder of its own: a program may read its name.
    program_ = CopyFile(program, fs::path("bin") / fs::path(program).filename(), kReadableProgram);
    for (std::string& entry : environment) entry = HandOverEntry(entry);
    environment_ = std::move(environment);
}

UnprivilegedHandOver::~UnprivilegedHandOver() {
    // Empty when mkdtemp failed: there is nothing to remove then.
    if (folder_.empty()) return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Entries other than LOCPATH and the sanitizer options come back unchanged, as do those without
// "=".
std::string UnprivilegedHandOver::HandOverEntry(const std::string& entry) {
    const auto equals = entry.find('=');
    if (equals == std::string::npos) return entry;
    const std::string name = entry.substr(0, equals);
    std::vector<std::string> parts = SplitAtColons(entry.substr(equals + 1));
    if (name == "LOCPATH") {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Numbered targets keep folders with the same last name apart: "/a/loc:/b/loc" becomes
            // locales/0 and locales/1 under the hand-over folder.
            if (!parts[i].empty()) parts[i] = CopyFolder(parts[i], fs::path("locales") / std::to_string(i));
        }
    } else if (IsSanitizerOptions(name)) {
        for (std::string& part : parts) {
            if (part.rfind(kSuppressionsKey, 0) != 0) continue;
            const fs::path file = part.substr(std::string(kSuppressionsKey).size());
            // The variable's name serves as a subfolder, so files of the same name given by two
            // variables do not overwrite each other. Options such as "halt_on_error=1" were passed
            // over above.
            part = kSuppressionsKey + CopyFile(file, fs::path(name) / file.filename(), kReadableFile);
        }
    } else {
        return entry;
    }
    return name + "=" + JoinWithColons(parts);
}

std::string UnprivilegedHandOver::CopyFile(const fs::path& from, const fs::path& name, fs::perms mode) {
    const fs::path to = folder_ / name;
    std::error_code error;
    if (MakeReadableParent(to)) fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    // If the parent folder could not be made, no copy was tried and error is still clear; SetMode
    // then fails on the missing target and catches it.
    if (error || !SetMode(to, mode)) {
        // Only the first failure is kept, as later ones may merely follow from it.
        if (problem_.empty()) problem_ = "cannot copy " + from.string() + " for the unprivileged user";
        return from.string();
    }
    return to.string();
}

// Works as CopyFile does, but sets the modes over the whole copied tree, since the source's own
// may shut other users out.
std::string UnprivilegedHandOver::CopyFolder(const fs::path& from, const fs::path& name) {
    const fs::path to = folder_ / name;
    std::error_code error;
    if (MakeReadableParent(to)) fs::copy(from, to, fs::copy_options::recursive, error);
    if (error || !MakeTreeReadable(to)) {
        if (problem_.empty()) problem_ = "cannot copy " + from.string() + " for the unprivileged user";
        return from.string();
    }
    return to.string();
}

}  // namespace testsupport
