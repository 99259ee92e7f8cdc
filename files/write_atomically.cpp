// Temporary file, fsync, rename, fsync of the folder; the backup as a hard link to what was there.
#include "files/write_atomically.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "files/folders.h"

namespace files {
namespace {

struct Parts {
  std::string folder, name;
};

Parts split(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// ".NAME.PID.tmp": one per process, so two games never write into each
// other's, and a process's own leftover is simply written again.
std::string temporary_name(const std::string& name, long pid) {
  return "." + name + "." + std::to_string(pid) + ".tmp";
}

// Removes the temporary files of `name` whose process is gone (killed mid-write).
void clear_leftovers(const Parts& at) {
  DIR* dir = ::opendir(at.folder.c_str());
  if (!dir) return;
  const std::string head = "." + at.name + ".";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view file = entry->d_name;
    if (file.size() <= head.size() + 4 || !file.starts_with(head) || !file.ends_with(".tmp")) continue;
    const std::string_view digits = file.substr(head.size(), file.size() - head.size() - 4);
    long pid = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc{} || end != digits.data() + digits.size() || pid <= 0) continue;
    if (pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  ::close(fd);
  return ok;
}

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
  const Parts at = split(path);
  clear_leftovers(at);
  const std::string temporary = at.folder + "/" + temporary_name(at.name, ::getpid());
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
  if (!sync_folder(at.folder)) {
    // The new file is in place; only its durability over a power cut is in doubt.
    error = "cannot flush the folder of " + path + ": " + reason(errno);
    return false;
  }
  return true;
}

}  // namespace files
