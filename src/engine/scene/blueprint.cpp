/*
 * Builds blueprint trees out of content nodes. Scenes pass through AddFile and AddEntries to
 * Apply, which lays down an entry's template first and the entry's own parts over it, going back
 * to AddEntries for children and through Override for `set`. Open loads templates and includes and
 * fills in their parameters. Faults are caught entry by entry in AddEntries, and the only state
 * shared between calls is the set of opened files.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/fault.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace sirrel {
namespace {

// Templates, includes and levels of children all add to one depth; 40 is still accepted and 41 is
// rejected.
constexpr int kDeepestNesting = 40;

// Blueprints may be made on several threads, so `opened` is touched only under this lock.
std::mutex openedMutex;
std::set<std::string> opened;

bool IsProperty(std::string_view key) {
  constexpr std::string_view kProperties[] = {"name", "id", "at", "turn", "scale", "tag", "layer", "active"};
  return std::ranges::count(kProperties, key) > 0;
}

/// Replaces each `$name` by its argument. A list or nothing given for an item of `objects` or `children` is spliced in.
/// A text may also end in one, as `world/gate_$look` does.
void Substitute(Node& node, const Node& params, const Node* arguments) {
  // Items go first, so what an argument brings in is not itself searched in this pass.
  for (Node& item : node.items) Substitute(item, params, arguments);
  const size_t dollar = node.IsScalar() ? node.text.find('$') : std::string::npos;
  if (dollar == std::string::npos) return;

  const std::string name = node.text.substr(dollar + 1);
  const Node* value = arguments != nullptr ? arguments->Find(name) : nullptr;
  // An argument wins over the default in `params`.
  if (value == nullptr) value = params.Find(name);
  if (dollar > 0) {
    // With `look` given as `iron`, `world/gate_$look` becomes `world/gate_iron`. Here an unknown
    // name leaves the text alone, while a text that is only `$name` is rejected for it.
    if (value != nullptr) node.text = node.text.substr(0, dollar) + value->text;
    return;
  }
  if (value == nullptr) node.Reject("unknown parameter '" + name + "'");
  std::string key = std::move(node.key);
  node = *value;
  // The value replaces the whole node, items included, but the node stays under its own key.
  node.key = std::move(key);
}

/// The file that `reference` names, with its parameters filled in from the entry's `with`.
Node Open(const Node& reference, const std::string& folder, const Node& entry) {
  Node file;
  try {
    file = Node::Load(folder + reference.text);
    const std::lock_guard lock(openedMutex);
    opened.insert(folder + reference.text);
  } catch (const Fault& fault) {
    // Rejecting the reference ties the fault to the entry that asked for the file.
    reference.Reject(fault.what());
  }
  Node params = file.Find("params") != nullptr ? *file.Find("params") : Node{};
  const Node* arguments = entry.Find("with");
  if (arguments != nullptr) {
    for (const Node& argument : Setting{*arguments}.Items(Node::Kind::MAP)) {
      // An argument must match a declared parameter, so a misspelt one is reported instead of
      // ignored.
      if (!params.Find(argument.key)) argument.Reject(reference.text + " has no parameter '" + argument.key + "'");
    }
  }
  // Left in, `params` would be taken for a component by Apply.
  std::erase_if(file.items, [](const Node& item) { return item.key == "params"; });
  Substitute(params, Node(params), arguments);  // A default may name another parameter.
  // Without parameters the file is not searched, and a `$` in it is plain text.
  if (!params.IsEmpty()) Substitute(file, params, arguments);
  return file;
}

// Replaces whole values and does not merge deeper: {size: 1, speed: 2} changed by {speed: 5} gives
// {size: 1, speed: 5}. The kind is set because a component without settings may not be a map yet.
void MergeSettings(Node& component, const Node& changes) {
  component.kind = Node::Kind::MAP;
  for (const Node& change : Setting{changes}.Items(Node::Kind::MAP)) {
    std::erase_if(component.items, [&](const Node& old) { return old.key == change.key; });
    component.items.push_back(change);
  }
}

// The key must match in full: `Class` does not find `Class#label`.
Node* OwnComponent(Blueprint& blueprint, const std::string& key) {
  const auto found = std::ranges::find(blueprint.components, key, &Node::key);
  return found != blueprint.components.end() ? &*found : nullptr;
}

Node* FirstComponent(Blueprint& blueprint, const std::string& key) {
  Node* found = OwnComponent(blueprint, key);
  for (Blueprint& child : blueprint.children) found = found != nullptr ? found : FirstComponent(child, key);
  return found;
}

// Searches depth first, so a match deep under the first child comes before the second child
// itself.
Blueprint* FirstDescendant(Blueprint& blueprint, std::string_view name) {
  for (Blueprint& child : blueprint.children) {
    if (child.Name() == name) return &child;
    if (Blueprint* found = FirstDescendant(child, name)) return found;
  }
  return nullptr;
}

void AddEntries(std::vector<Blueprint>& blueprints, const Node& entries, int depth);
void Apply(Blueprint& blueprint, const Node& entry, int depth);

/// One entry of `set`: new settings for the first component of that class, or changes to the descendant of that name.
void Override(Blueprint& blueprint, const Node& change, int depth) {
  // A component anywhere in the tree wins over a descendant of the same name.
  if (Node* component = FirstComponent(blueprint, change.key)) return MergeSettings(*component, change);
  Blueprint* target = &blueprint;
  for (const std::string_view name : Split(change.key, "/")) {
    // Each step searches all levels below the last one, so `Body/Hand` also finds a Hand inside
    // Body's Arm.
    target = FirstDescendant(*target, name);
    if (target == nullptr) change.Reject("there is no component or descendant '" + change.key + "' to set");
  }
  Apply(*target, change, depth);
}

void Apply(Blueprint& blueprint, const Node& entry, int depth) {
  if (depth > kDeepestNesting) entry.Reject("a template uses itself");
  // The template comes first, whatever the order in the entry, so that the entry's own parts can
  // change it.
  if (const Node* use = entry.Find("use")) Apply(blueprint, Open(*use, "templates/", entry), depth + 1);
  for (const Node& part : Setting{entry}.Items(Node::Kind::MAP)) {
    if (part.key == "use" || part.key == "with") continue;
    if (IsProperty(part.key)) {
      // Properties pile up instead of being replaced; applied in order, the last one wins.
      blueprint.properties.push_back(part);
    } else if (part.key == "children") {
      AddEntries(blueprint.children, part, depth + 1);
    } else if (part.key == "set") {
      // Parts are handled in order, so `set` reaches only the children listed before it or brought
      // by the template.
      for (const Node& change : Setting{part}.Items(Node::Kind::MAP)) Override(blueprint, change, depth);
    } else if (Node* component = OwnComponent(blueprint, part.key)) {
      MergeSettings(*component, part);
    } else {
      blueprint.components.push_back(part);
    }
  }
}

void AddFile(std::vector<Blueprint>& blueprints, const Node& file, int depth) {
  if (depth > kDeepestNesting) file.Reject("a file includes itself");
  const Node* objects = file.IsMap() ? file.Find("objects") : &file;
  if (objects == nullptr) file.Reject("expected a list of objects, or 'objects'");
  AddEntries(blueprints, *objects, depth + 1);
}

void AddEntries(std::vector<Blueprint>& blueprints, const Node& entries, int depth) {
  for (const Node& entry : Setting{entries}.Items(Node::Kind::LIST)) {
    try {
      if (entry.IsList() || entry.IsEmpty()) {
        // A list given for a parameter ends up as a list inside a list; this flattens it, and an
        // empty item adds nothing.
        AddEntries(blueprints, entry, depth);
      } else if (const Node* include = entry.Find("include")) {
        AddFile(blueprints, Open(*include, "", entry), depth);
      } else {
        // The reference stays valid throughout, since Apply adds to the blueprint's own children
        // and not to this list.
        Apply(blueprints.emplace_back(), entry, depth);
      }
    } catch (const Fault& fault) {
      // A fault ends only its own entry; the ones after it are still read.
      ReportFault(fault.what());
    }
  }
}

}  // namespace

// A fault in the entry itself reaches the caller, while those of its children are reported by
// AddEntries.
Blueprint Blueprint::OfObject(const Node& entry) {
  Blueprint blueprint;
  Apply(blueprint, entry, 0);
  return blueprint;
}

std::vector<Blueprint> Blueprint::OfScene(const Node& file) {
  std::vector<Blueprint> blueprints;
  AddFile(blueprints, file, 0);
  return blueprints;
}

// `path` must be as it was opened: templates are stored with `templates/` in front, includes as
// written.
bool Blueprint::HasOpened(const std::string& path) {
  const std::lock_guard lock(openedMutex);
  return opened.contains(path);
}

const std::string& Blueprint::Name() const {
  static const std::string unnamed = "Object";
  // Searched from the back, because a template's name comes before the entry's own.
  const auto last = std::find_if(properties.rbegin(), properties.rend(), [](const Node& n) { return n.key == "name"; });
  return last != properties.rend() ? last->text : unnamed;
}

}  // namespace sirrel
