// A command line as words, and bad input quoted in an error line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace commands {

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> split_words(std::string_view line);

// Bad input as an error line quotes it: the first kQuotedBytes bytes,
// anything outside printable ASCII (and the backslash) escaped as \xNN,
// "..." where it was cut.
std::string quoted(std::string_view text);

}  // namespace commands
