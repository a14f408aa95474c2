// What a test gives to the unprivileged user it runs a program as: copies,
// in a fresh folder under /tmp that every user may enter and read, of the
// program, of the locales that LOCPATH names and of the suppression files
// that the sanitizers' options name. The originals lie in the checkout and
// its build, which may sit inside a folder that only its owner may enter
// (a clone into a folder made by mktemp -d, a home folder closed to others):
// the user nobody could then start none of them, and the sanitizers would
// print that they cannot read their suppressions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class UnprivilegedHandOver {
public:
    // Copies the program and what the environment (NAME=value entries) names
    // into the folder; Program() and Environment() name the copies.
    UnprivilegedHandOver(const std::string& program, std::vector<std::string> environment);
    ~UnprivilegedHandOver();
    UnprivilegedHandOver(const UnprivilegedHandOver&) = delete;
    UnprivilegedHandOver& operator=(const UnprivilegedHandOver&) = delete;

    // False when the folder could not be made or a copy failed; Problem()
    // then says what went wrong.
    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    const std::string& Program() const { return program_; }
    const std::vector<std::string>& Environment() const { return environment_; }

private:
    // Copy into the folder (name relative to it); return the copy's path, or
    // the original's after recording the problem.
    std::string CopyFile(const std::filesystem::path& from, const std::filesystem::path& name,
                         std::filesystem::perms mode);
    std::string CopyFolder(const std::filesystem::path& from, const std::filesystem::path& name);
    std::string HandOverEntry(const std::string& entry);

    std::filesystem::path folder_;
    std::string program_;
    std::vector<std::string> environment_;
    std::string problem_;
};

}  // namespace testsupport
