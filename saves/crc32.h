// CRC-32 (the polynomial of zip and PNG): a saved game's checksum and the fingerprint of the screens it was made on.
#pragma once

#include <cstdint>
#include <string_view>

namespace saves {

// The CRC-32 of `bytes`, continued from `crc` (0 to begin): any one flipped
// bit, and any burst of up to 32, changes it.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace saves
