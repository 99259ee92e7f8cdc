// Naming, finding and writing the temporaries every atomic write goes through.
#include "files/temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace files {

Beside split_path(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string temporary_of(const std::string& path, long pid) {
  const Beside at = split_path(path);
  return at.folder + "/." + at.name + "." + std::to_string(pid) + ".tmp";
}

std::vector<std::string> leftovers_of(const std::string& path) {
  std::vector<std::string> found;
  const Beside at = split_path(path);
  DIR* dir = ::opendir(at.folder.c_str());
  if (!dir) return found;
  const std::string head = "." + at.name + ".";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view file = entry->d_name;
    if (file.size() <= head.size() + 4 || !file.starts_with(head) || !file.ends_with(".tmp")) continue;
    const std::string_view digits = file.substr(head.size(), file.size() - head.size() - 4);
    long pid = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc{} || end != digits.data() + digits.size() || pid <= 0) continue;
    if (pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      found.push_back(at.folder + "/" + std::string(file));
    }
  }
  ::closedir(dir);
  return found;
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

}  // namespace files
