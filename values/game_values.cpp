// Finding a value by its path, and walking every value the game holds.
#include "values/game_values.h"

namespace values {
namespace {

const Property* property_of(Scope scope, std::string_view name) {
  for (const Property& p : all_properties()) {
    if (p.scope == scope && p.name == name) return &p;
  }
  return nullptr;
}

const state::HeroVariable* hero_variable(std::string_view name) {
  for (const state::HeroVariable& v : state::kHeroVariables) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

// Designated initializers would name the fields, but GCC asks for every one.
Spot at(Game& game, ui::Screen* screen = nullptr, ui::Component* component = nullptr, std::int32_t* number = nullptr,
        std::string_view name = {}) {
  return Spot{&game, screen, component, number, name};
}

}  // namespace

bool Value::applies() const {
  return property_->scope != Scope::Component || (property_->kinds & kind_bit(spot_.component->kind)) != 0;
}

std::string Value::path() const {
  switch (property_->scope) {
    case Scope::Game: return std::string(property_->name);
    case Scope::Hero: return std::string(spot_.name);
    case Scope::Variable: return spot_.screen->name() + "." + std::string(spot_.name);
    case Scope::Screen: return spot_.screen->name() + "." + std::string(property_->name);
    case Scope::Component: return spot_.screen->name() + "." + spot_.component->name + "." + std::string(property_->name);
  }
  return {};
}

Fault Value::write(std::string_view text) const {
  if (!property_->write || !applies()) return Fault::Refused;
  return property_->write(spot_, text);
}

std::optional<Value> find(Game& game, std::string_view path, bool any_kind) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) {
    if (const state::HeroVariable* v = hero_variable(path)) {
      return Value(*property_of(Scope::Hero, ""), at(game, nullptr, nullptr, &(game.hero.*v->member), v->name));
    }
    if (const Property* p = property_of(Scope::Game, path)) return Value(*p, at(game));
    return std::nullopt;
  }
  ui::Screen* screen = game.ui.find_screen(path.substr(0, dot));
  if (!screen) return std::nullopt;
  const std::string_view rest = path.substr(dot + 1);
  // The name a value keeps is the screen's own copy, not the path's.
  if (const auto named = screen->variables().find(rest); named != screen->variables().end()) {
    return Value(*property_of(Scope::Variable, ""),
                 at(game, screen, nullptr, screen->variable(rest), named->first));
  }
  if (const Property* p = property_of(Scope::Screen, rest)) return Value(*p, at(game, screen));
  const auto dot2 = rest.find('.');
  ui::Component* c = dot2 == std::string_view::npos ? nullptr : screen->find(rest.substr(0, dot2));
  const Property* p = c ? property_of(Scope::Component, rest.substr(dot2 + 1)) : nullptr;
  if (!p) return std::nullopt;
  Value value(*p, at(game, screen, c));
  if (!any_kind && !value.applies()) return std::nullopt;
  return value;
}

std::int32_t* variable(Game& game, std::string_view path) {
  const std::optional<Value> v = find(game, path);
  return v ? v->spot().number : nullptr;
}

void for_each(Game& game, const std::function<void(const Value&)>& visit, Scopes scopes) {
  const auto each = [&](Scope scope, const Spot& spot) {
    if ((scopes & scope_bit(scope)) == 0) return;
    for (const Property& p : all_properties()) {
      if (p.scope != scope) continue;
      const Value value(p, spot);
      if (value.applies()) visit(value);
    }
  };
  each(Scope::Game, at(game));
  for (const state::HeroVariable& v : state::kHeroVariables) {
    each(Scope::Hero, at(game, nullptr, nullptr, &(game.hero.*v.member), v.name));
  }
  for (const auto& screen : game.ui.screens()) {
    ui::Screen* s = screen.get();
    each(Scope::Screen, at(game, s));
    for (const auto& [name, value] : s->variables()) {
      // The screen keeps its variables by name; each is changed through its place there.
      each(Scope::Variable, at(game, s, nullptr, s->variable(name), name));
    }
    if ((scopes & scope_bit(Scope::Component)) == 0) continue;
    for (const auto& c : s->components()) each(Scope::Component, at(game, s, c.get()));
  }
}

}  // namespace values
