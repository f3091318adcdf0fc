/*
 * Turns YAML text into a tree of Nodes that know their file and line. Load looks in its cache,
 * reads the content file and hands it to Parse, which converts the tree recursively. Malformed
 * YAML, repeated keys and missing files all end in a Fault.
 */
#include "engine/core/node.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/core/content_files.h"
#include "engine/core/fault.h"

namespace sirrel {
namespace {

std::mutex mutex;

const std::string* KeepName(const std::string& fileName) {
  static std::set<std::string> names;
  const std::lock_guard lock(mutex);
  // A set never moves its elements, so Nodes can hold this pointer for as long as the program
  // runs.
  return &*names.insert(fileName).first;
}

Node Convert(const YAML::Node& source, const std::string* file) {
  Node node;
  node.file = file;
  node.line = source.Mark().line + 1;
  if (source.IsScalar()) {
    node.kind = Node::Kind::SCALAR;
    node.text = source.Scalar();
  } else if (source.IsSequence()) {
    node.kind = Node::Kind::LIST;
    for (const YAML::Node& item : source) node.items.push_back(Convert(item, file));
  } else if (source.IsMap()) {
    // Set before the entries are read, since Find returns null for anything but a map and would
    // miss repeated keys.
    node.kind = Node::Kind::MAP;
    for (const auto& pair : source) {
      Node entry = Convert(pair.second, file);
      entry.key = pair.first.Scalar();
      // Replaces the line of the value, which may start further down than its key.
      entry.line = pair.first.Mark().line + 1;
      if (node.Find(entry.key) != nullptr) entry.Reject("'" + entry.key + "' is given twice");
      node.items.push_back(std::move(entry));
    }
  }
  return node;
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    return Convert(YAML::Load(yaml), KeepName(fileName));
  } catch (const YAML::Exception& error) {
    throw Fault(fileName + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
  }
}

const Node& Node::Load(const std::string& path) {
  static std::map<std::string, Node> loaded;
  {
    // The lock is let go before parsing because KeepName takes the same mutex, which is not
    // recursive. Two threads may therefore parse one file at once; emplace keeps the first result
    // and both get that one.
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  }
  const std::string fileName = "content/" + path + ".yaml";
  const std::optional<std::string> text = ReadContent(path + ".yaml");
  if (!text) throw Fault("there is no " + fileName);
  Node node = Parse(*text, fileName);
  const std::lock_guard lock(mutex);
  return loaded.emplace(path, std::move(node)).first->second;
}

const Node* Node::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  for (const Node& entry : items) {
    if (entry.key == name) return &entry;
  }
  return nullptr;
}

std::string Node::Place() const { return file != nullptr ? *file + ":" + std::to_string(line) : "content"; }

void Node::Reject(const std::string& why) const { throw Fault(Place() + ": " + why); }

}  // namespace sirrel
