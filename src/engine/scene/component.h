#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/settings.h"
#include "engine/scene/object.h"

namespace sirrel {

class Behaviour;

/// A setting that its component refuses, reported at the line where the setting was written.
class SettingFault : public Fault {
 public:
  SettingFault(std::string setting, const std::string& why) : Fault(setting + " " + why), setting(std::move(setting)) {}

  std::string setting;
};

/// A part of an object. The runtime's own parts derive from this and the game's from `Behaviour`; whenever objects
/// become active, all the former wake before any of the latter.
class Component : public Listener {
 public:
  /// The object that carries it; empty only inside the constructor.
  Ref<Object> object;

  /// Its own switch, whatever its object does. Content sets it with `enabled`.
  bool IsEnabled() const { return enabledSelf; }
  /// Whether it is between `Enabled` and `Disabled`: switched on, on an active object.
  bool IsRunning() const { return running; }
  void SetEnabled(bool value);
  /// Takes it off its object at the end of the tick.
  void Remove();

  Vec3 Position() const { return object->Position(); }
  bool HasTag(std::string_view tag) const { return object->tag == tag; }
  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ACTIVE) const {
    return object->GetInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetInParents() const {
    return object->GetInParents<T>();
  }

  bool Offers(std::string_view operation) { return Dispatch(operation, false); }
  /// Runs one of the class's `OPERATIONS`; false if it lists none of that name.
  bool Call(std::string_view operation);
  std::string ClassName() const;
  std::string Describe() const override;

  /// For the play-tester's `lint`, on a scene that is built but not awake: throws a `Fault` if this component names
  /// something that the rest of the content lacks.
  virtual void Lint() {}

 protected:
  /// One class's `SETTINGS` or `OPERATIONS`. Each joins a chain as it is constructed, so a class inherits its base's.
  template <class... Args>
  struct Listing {
    template <class Class, class Lookup>
    Listing(Class* self, const Listing*& chain, Lookup /*lookup*/)
        : next(chain), lookup([](Component& component, Args... args) {
            return Lookup{}(static_cast<std::remove_pointer_t<decltype(self)>&>(component), args...);
          }) {
      chain = this;
    }

    const Listing* next;
    bool (*lookup)(Component&, Args...);
  };
  using SettingsListing = Listing<Setting>;
  using OperationsListing = Listing<std::string_view, bool>;

  /// Its settings are read and its references resolved; it may be inactive. Throw a `Fault` to refuse them, or a
  /// `SettingFault` to point at the one that is wrong.
  virtual void Built() {}
  /// Once, when its object is first active, whether or not it is enabled.
  virtual void Woken() {}
  virtual void Enabled() {}
  virtual void Disabled() {}
  /// Once, after `Disabled`, if it ever woke.
  virtual void Destroyed() {}
  /// Its world pose has changed, for the first time since anyone read it. Only take note here.
  virtual void Moved() {}
  /// Its object or an ancestor has a new parent.
  virtual void Reparented() {}

  const SettingsListing* settingsChain = nullptr;
  const OperationsListing* operationsChain = nullptr;

 private:
  friend class Object;
  friend class Stage;
  friend class SceneBuilder;
  friend void TellBehaviours(Object& object, const std::function<void(Behaviour&)>& hook);

  virtual bool IsBehaviour() const { return false; }
  bool Dispatch(std::string_view operation, bool run);
  bool Set(Setting setting);
  /// Wakes, enables or disables it, as its switch and its object now ask.
  void Refresh();
  void Disable();

  bool enabledSelf = true;
  bool woken = false;
  bool running = false;
  bool ending = false;
};

/// Lists the members that content may set. A subclass lists only its own.
#define SETTINGS(...)                                                                                            \
  bool ReadOwnSetting(::sirrel::Setting setting_) {                                                              \
    SIRREL_FOR_EACH(SIRREL_READ_FIELD, __VA_ARGS__)                                                              \
    return false;                                                                                                \
  }                                                                                                              \
  const SettingsListing settingsListing{this, this->settingsChain, [](auto& self_, ::sirrel::Setting setting_) { \
                                          return self_.ReadOwnSetting(setting_);                                 \
                                        }};

#define SIRREL_CALL_OPERATION(operation) \
  if (name_ == #operation) {             \
    if (run_) this->operation();         \
    return true;                         \
  }

/// Lists the member functions, without arguments, that buttons and animation events may call by name.
#define OPERATIONS(...)                                      \
  bool CallOwnOperation(std::string_view name_, bool run_) { \
    SIRREL_FOR_EACH(SIRREL_CALL_OPERATION, __VA_ARGS__)      \
    return false;                                            \
  }                                                          \
  const OperationsListing operationsListing{                 \
      this, this->operationsChain,                           \
      [](auto& self_, std::string_view name_, bool run_) { return self_.CallOwnOperation(name_, run_); }};

namespace detail {
bool RegisterClass(const char* name, const std::type_info& type, bool behaviour, Component* (*create)());
/// The object that a reference in content names, and those of its components that the reference may mean.
Ref<Object> ResolveObject(Setting setting);
std::vector<Ref<Component>> ResolveComponents(Setting setting);
}  // namespace detail

/// Lets content place the class. One line in its .cpp file.
#define REGISTER(Class)                                                                                     \
  [[maybe_unused]] static const bool kRegistered##Class =                                                   \
      ::sirrel::detail::RegisterClass(#Class, typeid(Class), std::is_base_of_v<::sirrel::Behaviour, Class>, \
                                      []() -> ::sirrel::Component* { return new Class; });

/// Reads a reference; see docs/content.md. A `Ref<T>` that is a setting needs `T`'s own header.
template <class T>
void ReadSetting(Setting setting, Ref<T>& value) {
  value = nullptr;
  if (setting.node.IsEmpty()) return;
  if constexpr (std::is_same_v<T, Object>) {
    value = detail::ResolveObject(setting);
  } else {
    for (const Ref<Component>& component : detail::ResolveComponents(setting)) {
      if ((value = component.As<T>())) return;
    }
    setting.node.Reject("'" + setting.Text() + "' has no component of the kind that is needed here");
  }
}

}  // namespace sirrel
