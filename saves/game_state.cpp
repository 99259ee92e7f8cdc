// Taking a game's values against a fresh game's, and reading them back in the table's order.
#include "saves/game_state.h"

#include <vector>

#include "headless/peer.h"
#include "saves/crc32.h"
#include "values/game_values.h"

namespace saves {
namespace {

bool saved(const values::Value& v) { return v.property().saved; }

// A running timer's next tick is kept whatever a fresh game's is: it is
// counted from the clock, which a fresh game has at 0.
bool always_kept(const values::Value& v) {
  const values::Property& p = v.property();
  return p.scope == values::Scope::Game || (p.name == "Due" && v.spot().component->enabled());
}

// A caption or hint that still shows its layout's text, in whatever language the game speaks, is kept as
// that text in the game's own language, and read back in the language of the game it goes into: a game
// saved in English continues in Russian, and the other way round. A text a handler wrote (a number) is kept
// as it is.
const std::string* layout_text(const values::Value& v) {
  const values::Property& p = v.property();
  if (p.scope != values::Scope::Component) return nullptr;
  if (p.name == "Caption") return &v.spot().component->layout_caption;
  if (p.name == "Hint") return &v.spot().component->layout_hint;
  return nullptr;
}

std::string saved_text(const values::Value& v, const ui::Platform& ui) {
  std::string text = v.text();
  const std::string* layout = layout_text(v);
  if (layout && !layout->empty() && text == ui.texts().tr(*layout)) return *layout;
  return text;
}

std::string shown_text(const values::Value& v, const ui::Platform& ui, const std::string& saved) {
  const std::string* layout = layout_text(v);
  if (layout && !layout->empty() && saved == *layout) return std::string(ui.texts().tr(*layout));
  return saved;
}

struct Baseline {
  std::vector<Entry> values;  // every saved value of a fresh game, in the table's order
  std::uint32_t fingerprint = 0;
};

// The same in every run, so it is made once.
const Baseline& baseline() {
  static const Baseline made = [] {
    Baseline b;
    headless::Peer fresh;
    values::for_each(fresh.game, [&b, &fresh](const values::Value& v) {
      if (saved(v)) b.values.push_back({v.path(), saved_text(v, fresh.ui)});
    });
    for (const Entry& e : b.values) {
      b.fingerprint = crc32(e.path, b.fingerprint);
      b.fingerprint = crc32(" ", b.fingerprint);
      b.fingerprint = crc32(e.text, b.fingerprint);
      b.fingerprint = crc32("\n", b.fingerprint);
    }
    return b;
  }();
  return made;
}

// Built by appending: GCC's Release build warns falsely of the concatenation.
std::string quoted_text(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string quoted = "\"";
  quoted.append(text.substr(0, kShown));
  quoted.append(text.size() > kShown ? "...\"" : "\"");
  return quoted;
}

}  // namespace

std::uint32_t screens_fingerprint() { return baseline().fingerprint; }

Contents capture(Game& game) {
  const Baseline& base = baseline();
  Contents contents;
  contents.screens = base.fingerprint;
  std::size_t i = 0;
  values::for_each(game, [&](const values::Value& v) {
    if (!saved(v)) return;
    const Entry& fresh = base.values[i++];
    std::string text = saved_text(v, game.ui);
    if (text != fresh.text || always_kept(v)) contents.values.push_back({fresh.path, std::move(text)});
  });
  return contents;
}

std::string save_bytes(Game& game) { return encode(capture(game)); }

std::string restore(const Contents& contents, Game& game) {
  if (contents.screens != baseline().fingerprint) {
    return "was saved by a version of orbovarn whose screens start otherwise than this one's";
  }
  if (game.ui.clock().now_ms() != 0) return "cannot be read into a game that has begun";
  // The values come in the table's order, each once: walking the table and
  // the save side by side reads them back in that order, and finds any the
  // game does not have.
  const std::vector<Entry>& saved_values = contents.values;
  std::size_t next = 0;
  std::string fault;
  values::for_each(game, [&](const values::Value& v) {
    if (!fault.empty() || next >= saved_values.size() || !saved(v)) return;
    const Entry& e = saved_values[next];
    if (e.path != v.path()) return;
    ++next;
    if (v.write(shown_text(v, game.ui, e.text)) != values::Fault::None) fault = e.path + " cannot be " + quoted_text(e.text);
  });
  if (fault.empty() && next < saved_values.size()) {
    fault = saved_values[next].path + " is no value of this game, or out of its place";
  }
  return fault.empty() ? std::string{} : "holds a value this game cannot take: " + fault;
}

std::string check(const Contents& contents) {
  headless::Peer scratch;
  return restore(contents, scratch.game);
}

}  // namespace saves
