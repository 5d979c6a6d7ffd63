// SPDX-License-Identifier: MIT
// The program's own texts in the core. The core speaks English; the window shows each text in
// the user's language, looked up by its English words in the context given here. The macro
// leaves the text as it is and marks it for the translators' tools (lupdate takes it as
// QT_TRANSLATE_NOOP), so that the core needs no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#define QUELLORY_TRANSLATE_NOOP(context, text) text

namespace quellory {

// `text` with %1, %2, ... replaced by the arguments of those numbers (1 to 9).
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments);

} // namespace quellory
