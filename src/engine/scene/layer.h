#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/settings.h"

namespace sirrel {

/// One of the layers that content/scenes/layers.yaml lists. An unknown name is a fault.
class Layer {
 public:
  /// The first layer, "Default".
  Layer() = default;
  Layer(std::string_view name);
  Layer(const char* name) : Layer(std::string_view(name)) {}

  /// From 0 to 31.
  int Index() const { return index; }
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

 private:
  int index = 0;
};

/// A choice of layers: `LayerSet{"Walkable", "Enemy"}`.
class LayerSet {
 public:
  LayerSet() = default;
  LayerSet(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) Add(layer);
  }
  static LayerSet All() {
    LayerSet all;
    all.bits = ~uint32_t{0};
    return all;
  }

  void Add(Layer layer) { bits |= uint32_t{1} << layer.Index(); }
  bool Has(Layer layer) const { return ((bits >> layer.Index()) & 1) != 0; }

 private:
  uint32_t bits = 0;
};

void ReadSetting(Setting setting, Layer& value);
void ReadSetting(Setting setting, LayerSet& value);

}  // namespace sirrel
