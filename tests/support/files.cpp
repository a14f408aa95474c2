/*
 * Reads a file through a binary stream, so that line ends come back unchanged.
 */
#include "files.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
