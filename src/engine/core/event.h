#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace sirrel {

template <class... Args>
class Event;

/// Something that hears events. Its subscriptions end with it at the latest.
///
/// A handler is a member function (`&Class::Method`) or a callable; it takes all of the event's arguments or none.
class Listener : public Tracked {
 public:
  virtual ~Listener() = default;

  /// Hears `event` until the component is next disabled. The usual form, one line in `Enabled`.
  template <class Handler, class... Args>
  void Listen(Event<Args...>& event, Handler handler) {
    event.Add(*this, std::move(handler), true);
  }
  /// Hears `event` until `Unsubscribe`, also while disabled.
  template <class Handler, class... Args>
  void Subscribe(Event<Args...>& event, Handler handler) {
    event.Add(*this, std::move(handler), false);
  }
  /// Ends all of this listener's subscriptions to `event`, of either form.
  template <class... Args>
  void Unsubscribe(Event<Args...>& event) {
    std::erase_if(event.entries, [this](const auto& entry) { return entry.listener == this; });
  }
  /// Ends those of one member function.
  template <class Method, class... Args>
  void Unsubscribe(Event<Args...>& event, Method method) {
    std::erase_if(event.entries,
                  [&](const auto& entry) { return entry.listener == this && entry.key == KeyOf(method); });
  }

  /// Runs `work`, and reports a fault in it under this listener's name.
  template <class Work>
  void Guarded(Work&& work) {
    try {
      work();
    } catch (const Fault& fault) {
      ReportFault(Describe() + ": " + fault.what());
    }
  }
  virtual std::string Describe() const { return "a listener"; }

 protected:
  /// Ends every subscription made by `Listen`.
  void StopListening() { ++round; }

 private:
  template <class...>
  friend class Event;

  using Key = std::array<char, 2 * sizeof(void*)>;

  template <class Handler>
  static Key KeyOf(const Handler& handler) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
  }

  int round = 0;
};

/// A fact that listeners hear, in the order in which they subscribed. A static one is `static inline Event<> Name;`.
template <class... Args>
class Event {
 public:
  /// Runs those who listen now: subscribing or unsubscribing in a handler counts from the next raising.
  void Raise(Args... args) {
    DropEnded();
    for (const Entry& entry : std::vector(entries)) {
      if (entry.listener) entry.listener->Guarded([&] { entry.handler(args...); });
    }
  }

 private:
  friend class Listener;

  static constexpr int kEveryRound = -1;

  struct Entry {
    Ref<Listener> listener;
    std::function<void(Args...)> handler;
    Listener::Key key;
    int round;
  };

  template <class Handler, class... Leading>
  static std::function<void(Args...)> Adapt(Handler handler, Leading... leading) {
    return [=](Args... args) {
      if constexpr (std::is_invocable_v<const Handler&, Leading..., Args&...>) {
        std::invoke(handler, leading..., args...);
      } else {
        std::invoke(handler, leading...);
      }
    };
  }
  template <class Signature, class Class>
  static std::function<void(Args...)> Bind(Listener& listener, Signature Class::*method) {
    return Adapt(method, static_cast<Class*>(&listener));
  }
  template <class Callable>
  static std::function<void(Args...)> Bind(Listener& /*listener*/, Callable callable) {
    return Adapt(std::move(callable));
  }

  template <class Handler>
  void Add(Listener& listener, Handler handler, bool whileEnabled) {
    DropEnded();
    const Listener::Key key = Listener::KeyOf(handler);
    entries.push_back({listener, Bind(listener, std::move(handler)), key, whileEnabled ? listener.round : kEveryRound});
  }

  void DropEnded() {
    std::erase_if(entries, [](const Entry& entry) {
      return !entry.listener || (entry.round != kEveryRound && entry.round != entry.listener->round);
    });
  }

  std::vector<Entry> entries;
};

}  // namespace sirrel
