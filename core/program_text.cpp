// SPDX-License-Identifier: MIT
// Filling in the program's texts.
#include "core/program_text.h"

namespace quellory {

// Copies `text` into a new string, replacing each % followed by a digit 1 to 9 with that argument;
// inserted arguments are never scanned again.
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9'
                ? static_cast<std::size_t>(text[i + 1] - '0')
                : 0;
        // A lone %, %0 or a number beyond the arguments is kept as written: with two arguments,
        // "%3" stays "%3".
        if (number == 0 || number > arguments.size()) {
            result += text[i];
            continue;
        }
        result += arguments[number - 1];
        // Skips the digit. Only one is read, so "%12" gives the first argument followed by "2".
        ++i;
    }
    return result;
}

} // namespace quellory
