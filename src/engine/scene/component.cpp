/*
 * Carries a component through waking, enabling and disabling, and finds its operations and
 * settings by name. Refresh compares the switch and the object's activity with the state already
 * reached and calls the hooks for the difference, so repeating it changes nothing. Lookups walk
 * linked listings in which a derived class stands before its base.
 */
#include "engine/scene/component.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/stage.h"

namespace sirrel {

void Component::SetEnabled(bool value) {
  enabledSelf = value;
  // One that has yet to wake keeps its turn.
  if (woken) Refresh();
}

void Component::Remove() { Stage::Doom(*this); }

void Component::Refresh() {
  if (!woken && !ending && object->IsActive()) {
    // Set before the hook runs, so a hook that leads back here cannot wake it twice.
    woken = true;
    Guarded([this] { Woken(); });
  }
  // Asked afresh, because Woken may have switched off the component or its object.
  if (ending || !enabledSelf || !object->IsActive()) return Disable();
  if (running) return;
  running = true;
  Stage::NoteEnabled(*this);
  Guarded([this] { Enabled(); });
}

void Component::Disable() {
  if (!running) return;
  running = false;
  StopListening();
  Guarded([this] { Disabled(); });
}

bool Component::Call(std::string_view operation) {
  bool offered = true;
  Guarded([&] { offered = Dispatch(operation, true); });
  return offered;
}

bool Component::Dispatch(std::string_view operation, bool run) {
  for (const OperationsListing* listing = operationsChain; listing != nullptr; listing = listing->next) {
    if (listing->lookup(*this, operation, run)) return true;
  }
  return false;
}

bool Component::Set(Setting setting) {
  // Taken before the chain, so no class's own listing can claim this key.
  if (setting.node.key == "enabled") {
    ReadSetting(setting, enabledSelf);
    return true;
  }
  for (const SettingsListing* listing = settingsChain; listing != nullptr; listing = listing->next) {
    if (listing->lookup(*this, setting)) return true;
  }
  return false;
}

std::string Component::ClassName() const {
  const ComponentClass* registered = FindClass(typeid(*this));
  return registered != nullptr ? registered->name : typeid(*this).name();
}

std::string Component::Describe() const { return ClassName() + " on " + object->Path(); }

}  // namespace sirrel
