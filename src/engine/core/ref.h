#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sirrel {

/// Tells whether something is still there. Slots are used again; their generations tell the users apart.
class Lifetime {
 public:
  bool Alive() const { return slot != nullptr && slot->generation == generation; }
  void Prefetch() const { __builtin_prefetch(slot); }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  struct Slot {
    uint64_t generation = 0;
    Slot* nextFree = nullptr;
  };

  Slot* slot = nullptr;
  uint64_t generation = 0;
};

/// Something that a `Ref` can point to. It belongs to the main thread.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked();

  Lifetime Life() const { return life; }

 private:
  static inline Lifetime::Slot* freeSlots = nullptr;

  Lifetime life;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const char* signature);
}  // namespace detail

/// The only way to keep another object or component. It reads as empty once that is gone, and using an empty one
/// throws a `Fault`. A header needs only a forward declaration of `T` to hold one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : pointer(pointer), life(pointer != nullptr ? pointer->Life() : Lifetime{}) {}
  Ref(T& target) : Ref(&target) {}
  /// For an interface of a tracked thing.
  Ref(T* pointer, Lifetime life) : pointer(pointer), life(pointer != nullptr ? life : Lifetime{}) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Pointer(), other.Life()) {}

  /// Null when empty. Not to be kept.
  T* Pointer() const { return life.Alive() ? pointer : nullptr; }
  Lifetime Life() const { return life; }
  explicit operator bool() const { return life.Alive(); }

  T* operator->() const {
    if (!life.Alive()) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// Asks the processor for the target's first bytes ahead of need. Harmless when it is empty.
  void Prefetch() const {
    life.Prefetch();
    __builtin_prefetch(pointer);
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(pointer) + 32));
  }

  /// Empty unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Pointer()), life};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  T* pointer = nullptr;
  Lifetime life;
};

}  // namespace sirrel
