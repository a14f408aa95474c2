/*
 * Cuts a program's title out of its path and lower-cases the tail.
 */
#include "app/form/application_title.h"

namespace rs {

std::string ApplicationTitleFromPath(std::string_view executablePath) {
    std::string name(ApplicationTitleStem(executablePath, std::string_view("\\/")));
    // Starting at 1 keeps the first capital ("C:\SERIES.V2" gives "Series") and passes over an
    // empty name.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    }
    return name;
}

}  // namespace rs
