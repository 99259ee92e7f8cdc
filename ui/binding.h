// Handlers bound to the rows of a layout once, and checked against it when the game is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/layout.h"

namespace ui {

// One handler of a screen: the name its layout rows give it and the member
// function of the screen's unit it runs, plain or with a fixed argument.
template <class Form>
struct Binding {
  std::string_view handler;
  void (Form::*plain)() = nullptr;
  void (Form::*with_arg)(int) = nullptr;
  int arg = 0;

  constexpr Binding() = default;
  constexpr Binding(std::string_view name, void (Form::*method)()) : handler(name), plain(method) {}
  constexpr Binding(std::string_view name, void (Form::*method)(int), int argument)
      : handler(name), with_arg(method), arg(argument) {}

  constexpr bool bound() const { return plain || with_arg; }
  void operator()(Form& form) const {
    if (plain) {
      (form.*plain)();
    } else {
      (form.*with_arg)(arg);
    }
  }
};

// A layout with every row's binding, or none, found by `wire`.
template <class Form, std::size_t Rows>
struct Wiring {
  const Row (&rows)[Rows];
  std::array<Binding<Form>, Rows> of_row{};
};

// Reached only when a layout and its handlers disagree: none of them is
// constexpr, so the compiler stops there and names the fault.
namespace layout_fault {
void a_row_names_a_handler_that_is_not_bound();
void a_handler_is_bound_that_no_row_names();
void a_handler_is_bound_twice();
}  // namespace layout_fault

// Gives every row of `rows` the binding its handler names. A row naming a
// handler that is not bound, a binding no row names, or a name bound twice
// does not compile. Bindings without a handler name are left out.
template <class Form, std::size_t Rows>
consteval Wiring<Form, Rows> wire(const Row (&rows)[Rows], const auto& bindings) {
  Wiring<Form, Rows> w{rows};
  for (std::size_t i = 0; i < Rows; ++i) {
    if (rows[i].handler.empty()) continue;
    int found = 0;
    for (const Binding<Form>& b : bindings) {
      if (b.handler == rows[i].handler) w.of_row[i] = b, ++found;
    }
    if (found == 0) layout_fault::a_row_names_a_handler_that_is_not_bound();
    if (found > 1) layout_fault::a_handler_is_bound_twice();
  }
  for (const Binding<Form>& b : bindings) {
    if (b.handler.empty()) continue;
    bool named = false;
    for (const Row& row : rows) named = named || row.handler == b.handler;
    if (!named) layout_fault::a_handler_is_bound_that_no_row_names();
  }
  return w;
}

}  // namespace ui
