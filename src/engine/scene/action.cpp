/*
 * Reads `Some/Object.Operation` into a target and a name, checked at once, and calls it on demand.
 */
#include "engine/scene/action.h"

#include "engine/scene/component.h"

namespace sirrel {

void Action::Run() const {
  if (target) target->Call(operation);
}

void ReadSetting(Setting setting, Action& value) {
  value = {};
  if (setting.node.IsEmpty()) return;
  const size_t dot = setting.Text().rfind('.');
  Node path = setting.node;
  path.text = dot == std::string::npos ? "." : setting.Text().substr(0, dot);
  value.target = detail::ResolveObject(setting.Part(path));
  // Without a dot, npos + 1 wraps to 0, so the whole text is the operation.
  value.operation = setting.Text().substr(dot + 1);
  if (!value.target->Offers(value.operation)) {
    setting.node.Reject(value.target->Path() + " has no operation '" + value.operation + "'");
  }
}

}  // namespace sirrel
