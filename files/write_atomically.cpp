// Temporary file, fsync, rename, fsync of the folder; the backup as a hard link to what was there.
#include "files/write_atomically.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/folders.h"
#include "files/temporary.h"

namespace files {
namespace {

// Keeps what `path` holds now as its backup; nothing to keep is no failure.
bool keep_backup(const std::string& path, std::string& error) {
  const std::string backup = backup_of(path);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  const std::string staged = backup + ".new";
  ::unlink(staged.c_str());
  // A second name for the old file, so the save is never missing on the way;
  // a file system without hard links gets a copy.
  if (::link(path.c_str(), staged.c_str()) != 0) {
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
      error = "cannot keep a backup of " + path + ": " + reason(errno);
      return false;
    }
    std::string old;
    char buffer[16384];
    for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot keep a backup of " + path + ": " + reason(errno);
        ::close(in);
        return false;
      }
      old.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(in);
    return write_atomically(backup, old, error);
  }
  if (::rename(staged.c_str(), backup.c_str()) != 0) {
    error = "cannot keep a backup of " + path + ": " + reason(errno);
    ::unlink(staged.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool write_atomically(const std::string& path, std::string_view bytes, std::string& error, WriteOptions options) {
  // What a writer killed mid-write left is of no use: the file is whole or as it was.
  for (const std::string& leftover : leftovers_of(path)) ::unlink(leftover.c_str());
  const std::string temporary = temporary_of(path, ::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot write " + path + ": " + reason(errno);
    return false;
  }
  const auto fail = [&](int why) {
    error = "cannot write " + path + ": " + reason(why);
    ::unlink(temporary.c_str());
    return false;
  };
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) {
    const int why = errno;
    ::close(fd);
    return fail(why);
  }
  if (::close(fd) != 0) return fail(errno);
  if (options.keep_backup && !keep_backup(path, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  if (!sync_folder(split_path(path).folder)) {
    // The new file is in place; only its durability over a power cut is in doubt.
    error = "cannot flush the folder of " + path + ": " + reason(errno);
    return false;
  }
  return true;
}

}  // namespace files
