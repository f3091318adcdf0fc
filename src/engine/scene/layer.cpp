/*
 * Translates layer names to indices and back by their place in one list from content, which is
 * loaded on first use and then kept.
 */
#include "engine/scene/layer.h"

#include "engine/core/fault.h"

namespace sirrel {
namespace {

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    const Node& file = Node::Load("scenes/layers");
    const Node* listed = file.Find("layers");
    // An index has to fit the 32 bits of a LayerSet.
    if (listed == nullptr || listed->items.size() > 32) file.Reject("expected 'layers', a list of at most 32 names");
    return ReadAs<std::vector<std::string>>(*listed);
  }();
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  if (found == Names().end()) throw Fault("unknown layer '" + std::string(name) + "'");
  // The third name gets index 2, which a LayerSet stores as the bit worth 4.
  index = static_cast<int>(found - Names().begin());
}

const std::string& Layer::Name() const { return Names()[index]; }

void ReadSetting(Setting setting, Layer& value) {
  // Checked ahead of the constructor, whose Fault would not point at the setting's node.
  if (std::ranges::count(Names(), setting.Text()) == 0) setting.node.Reject("unknown layer '" + setting.Text() + "'");
  value = Layer(setting.Text());
}

void ReadSetting(Setting setting, LayerSet& value) {
  value = {};
  for (const Layer layer : ReadAs<std::vector<Layer>>(setting.node)) value.Add(layer);
}

}  // namespace sirrel
