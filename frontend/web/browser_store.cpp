// The save's keys in localStorage, read and written through the page's script (frontend/web/script/saves.js).
#include "frontend/web/browser_store.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "saves/save_format.h"

extern "C" {
// The text under `key` as a new C string the caller frees; 0 when there is none, with *failed set when the
// storage could not be read at all.
char* web_storage_get(const char* key, int* failed);
// Puts `value` under `key`: 0, or why it could not be (a new C string the caller frees).
char* web_storage_set(const char* key, const char* value);
void web_storage_remove(const char* key);
}

namespace web {
namespace {

constexpr const char* kSave = "orbovarn-save";
constexpr const char* kBackup = "orbovarn-save.bak";

const char* key_of(saves::Store::Which which) { return which == saves::Store::Which::Save ? kSave : kBackup; }

enum class Got { Text, Nothing, Failed };
Got get(const std::string& key, std::string& text) {
  int failed = 0;
  char* got = web_storage_get(key.c_str(), &failed);
  if (!got) return failed ? Got::Failed : Got::Nothing;
  text = got;
  std::free(got);
  return Got::Text;
}

bool set(const std::string& key, const std::string& value, std::string& error) {
  char* why = web_storage_set(key.c_str(), value.c_str());
  if (!why) return true;
  error = "cannot keep " + key + " in the browser's storage: " + why;
  std::free(why);
  return false;
}

}  // namespace

std::string BrowserStore::where(Which which) const { return key_of(which); }

saves::Store::Found BrowserStore::read(Which which, std::string& bytes, std::string& error) {
  switch (get(key_of(which), bytes)) {
    case Got::Nothing: return Found::Nothing;
    case Got::Failed:
      error = "the browser's storage cannot be read";
      return Found::Unreadable;
    case Got::Text: break;
  }
  if (bytes.size() > saves::kLargestSave) {
    error = std::string(key_of(which)) + " is larger than " + std::to_string(saves::kLargestSave) + " bytes";
    bytes.clear();
    return Found::Unreadable;
  }
  return Found::Bytes;
}

bool BrowserStore::write(std::string_view bytes, std::string& error) {
  // Each key is written whole or not at all: the old save becomes the backup first.
  std::string old;
  if (get(kSave, old) == Got::Text && !set(kBackup, old, error)) return false;
  return set(kSave, std::string(bytes), error);
}

std::optional<std::string> BrowserStore::set_aside(Which which, std::string& error) {
  std::string bad;
  if (get(key_of(which), bad) != Got::Text) {
    error = "cannot set " + std::string(key_of(which)) + " aside: it cannot be read";
    return std::nullopt;
  }
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = std::string(key_of(which)) + ".bad-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    std::string taken;
    if (get(target, taken) != Got::Nothing) continue;
    if (!set(target, bad, error)) return std::nullopt;
    web_storage_remove(key_of(which));
    return target;
  }
  error = "cannot set " + std::string(key_of(which)) + " aside: too many set aside already";
  return std::nullopt;
}

bool BrowserStore::clear(std::string&) {
  web_storage_remove(kSave);
  web_storage_remove(kBackup);
  return true;
}

}  // namespace web
