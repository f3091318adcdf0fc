#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace sirrel {

/// How long a piece of static state keeps its value.
enum class Span { RUN, SCENE };

/// Puts all static state of this span back to its first value.
void ResetState(Span span);

namespace detail {
void RegisterState(Span span, void* state, void (*reset)(void*));
}  // namespace detail

/// A static variable that the runtime can put back to its first value. Declare one as `RunState` or `SceneState`.
/// It reads and assigns like a `T`; reach a class's members with `->`.
template <class T, Span span>
class StaticState {
 public:
  StaticState() : value() {
    detail::RegisterState(span, this, [](void* state) {
      T* value = &static_cast<StaticState*>(state)->value;
      std::destroy_at(value);
      std::construct_at(value);
    });
  }
  explicit StaticState(const T& initial) : value(initial), first(new T(initial)) {
    detail::RegisterState(span, this, [](void* state) {
      auto& self = *static_cast<StaticState*>(state);
      self.value = *self.first;
    });
  }
  StaticState(const StaticState&) = delete;
  // The value is left standing, so that the order in which statics end at exit cannot matter.
  ~StaticState() {}

  StaticState& operator=(const StaticState& other) {
    if (this != &other) value = other.value;
    return *this;
  }
  StaticState& operator=(T replacement) {
    value = std::move(replacement);
    return *this;
  }
  operator T&() { return value; }
  T& operator*() { return value; }

  /// Where `T` is itself a pointer or a `Ref`, this reaches what it points to.
  decltype(auto) operator->() {
    if constexpr (requires { value.operator->(); }) {
      return (value);
    } else {
      return &value;
    }
  }

 private:
  union {
    T value;
  };
  const T* first = nullptr;
};

/// Lives for the whole run, and is reset between tests.
template <class T>
using RunState = StaticState<T, Span::RUN>;

/// Is reset whenever a scene has ended, before the next one is built.
template <class T>
using SceneState = StaticState<T, Span::SCENE>;

}  // namespace sirrel
