// The decimal separator in the browser: the page reads it from the
// browser's language and hands it in before a run.
#include <optional>
#include <string>

#include "platform/system.h"
#include "platform/web/memory_files.h"

namespace rs::os {
namespace {

std::optional<std::string> separatorFromThePage;

}  // namespace

std::optional<std::string> UserDecimalSeparator() { return separatorFromThePage; }

void web::SetUserDecimalSeparator(const std::string& separator) { separatorFromThePage = separator; }

}  // namespace rs::os
