#include "application_title.h"

namespace rs {

std::string ApplicationTitleFromPath(const std::string& executablePath) {
    const std::size_t separator = executablePath.find_last_of("\\/");
    std::string name = separator == std::string::npos ? executablePath : executablePath.substr(separator + 1);
    name = name.substr(0, name.find('.'));
    // Single-byte characters of the system's code page: only the ASCII
    // letters have a case that is changed here.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    }
    return name;
}

}  // namespace rs
