// A save's bytes on one line of text (base64), as a record made in a continued game begins with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace saves {

// The bytes in base64 (RFC 4648, with padding): letters, digits, '+', '/', '='.
std::string to_line(std::string_view bytes);
// The bytes of such a line; none for anything else.
std::optional<std::string> from_line(std::string_view line);

}  // namespace saves
