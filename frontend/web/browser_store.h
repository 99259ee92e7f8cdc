// The page's save: the same bytes as the desktop's file, kept in the browser's storage (localStorage), which is written at once, so a closed tab loses nothing.
#pragma once

#include "saves/store.h"

namespace web {

// "orbovarn-save", its backup "orbovarn-save.bak", and bad ones set aside as
// "orbovarn-save.bad-TIMESTAMP" beside them.
class BrowserStore final : public saves::Store {
 public:
  std::string where(Which which) const override;
  Found read(Which which, std::string& bytes, std::string& error) override;
  bool write(std::string_view bytes, std::string& error) override;
  std::optional<std::string> set_aside(Which which, std::string& error) override;
  bool clear(std::string& error) override;
};

}  // namespace web
