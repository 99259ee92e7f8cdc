// A bounded read that opens without blocking and checks what it opened.
#include "files/read_bounded.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/folders.h"

namespace files {

Read read_bounded(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
  bytes.clear();
  // Without blocking: opening a FIFO for reading would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return Read::Missing;
    error = "cannot read " + path + ": " + reason(errno);
    return Read::Failed;
  }
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close_it{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + path + ": " + reason(errno);
    return Read::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    error = path + " is not a file";
    return Read::NotAFile;
  }
  const auto too_large = [&] {
    error = path + " is larger than " + std::to_string(limit) + " bytes";
    bytes.clear();
    return Read::TooLarge;
  };
  if (static_cast<unsigned long long>(st.st_size) > limit) return too_large();
  // The size may change as it is read: read to the end, one byte past the bound at most.
  bytes.resize(limit + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + path + ": " + reason(errno);
      bytes.clear();
      return Read::Failed;
    }
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) return too_large();
  bytes.resize(got);
  return Read::Ok;
}

}  // namespace files
