// madvise on the whole pages that hold an embedded file.
#include "frontend/sdl/embedded_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace desktop {

void release_embedded(std::span<const unsigned char> bytes) {
#if defined(__linux__)
  if (bytes.empty()) return;
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The pages at either end may hold a neighbour's bytes too: being
  // read-only and backed by the binary, they come back when touched.
  const auto first = reinterpret_cast<std::uintptr_t>(bytes.data()) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size());
  madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
  (void)bytes;
#endif
}

}  // namespace desktop
