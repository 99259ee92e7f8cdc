// A file renamed aside under a name nothing holds, such as a bad file's with the time it was found.
#include "files/set_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/folders.h"

namespace files {

std::string utc_stamp(std::time_t now) {
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

std::optional<std::string> move_to_free_name(const std::string& path, const std::string& stem, std::string& error) {
  for (int n = 1; n < 1000; ++n) {
    const std::string target = n == 1 ? stem : stem + "-" + std::to_string(n);
    // A second name first, then the first one goes: link never replaces a file.
    if (::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) {
      error = "cannot set " + path + " aside: " + reason(errno);
      return std::nullopt;
    }
    // No hard links here: rename, once the name is known to be free.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    error = "cannot set " + path + " aside: " + reason(errno);
    return std::nullopt;
  }
  error = "cannot set " + path + " aside: too many set aside already";
  return std::nullopt;
}

std::optional<std::string> set_aside(const std::string& path, std::string& error, std::time_t now) {
  return move_to_free_name(path, path + ".bad-" + utc_stamp(now), error);
}

}  // namespace files
