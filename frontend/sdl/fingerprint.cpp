// Hashing the drawn state with FNV-1a.
#include "frontend/sdl/fingerprint.h"

#include <string_view>
#include <type_traits>

namespace desktop {
namespace {

class Hash {
 public:
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  void add(T value) {
    add_bytes(&value, sizeof value);
  }
  void add(const void* pointer) { add(reinterpret_cast<std::uintptr_t>(pointer)); }
  void add(std::string_view s) {
    add(s.size());
    add_bytes(s.data(), s.size());
  }
  void add(const ui::Color& c) {
    add(c.r), add(c.g), add(c.b);
  }
  std::uint64_t value() const { return h_; }

 private:
  void add_bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void add_component(Hash& h, const ui::Component& c) {
  h.add(&c);
  h.add(c.visible);
  if (!c.visible) return;
  h.add(c.left), h.add(c.top), h.add(c.width), h.add(c.height);
  h.add(c.picture.asset());
  h.add(c.stretch), h.add(c.transparent);
  h.add(std::string_view(c.caption));
  h.add(c.font.family), h.add(c.font.height), h.add(c.font.bold), h.add(c.font.italic), h.add(c.font.color);
  h.add(c.color);
  h.add(c.checked);
  h.add(c.enabled());
}

}  // namespace

std::uint64_t frame_fingerprint(const ui::Platform& platform, const Overlay& overlay, int output_width,
                                int output_height) {
  Hash h;
  h.add(output_width), h.add(output_height);
  if (const ui::Screen* s = platform.active()) {
    h.add(s);
    h.add(s->color());
    for (const ui::Component* c : s->drawing_order()) add_component(h, *c);
    for (const auto& c : s->components()) {
      if (ui::is_windowed(c->kind) || c->kind == ui::Kind::MenuItem) add_component(h, *c);
    }
  }
  h.add(overlay.pushed), h.add(overlay.menu_hover), h.add(overlay.ok_pushed);
  h.add(std::string_view(overlay.hint));
  h.add(overlay.hint_anchor.x), h.add(overlay.hint_anchor.y);
  h.add(platform.message_open());
  if (platform.message_open()) h.add(std::string_view(platform.message_text()));
  return h.value();
}

}  // namespace desktop
