// Scenes, the layers in them, and the one template from which every screen gets its factory functions.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/node.h"

namespace quillmere {

// Has the window's size, is placed by its lower left corner and scales about its anchor.
class Layer : public Node {
 public:
  Layer();
  // Builds the layer's contents, once it is fully constructed.
  virtual void init() {}
};

// The root of a tree that the scene runner can run.
class Scene : public Node {
 public:
  explicit Scene(std::unique_ptr<Layer> layer);

  Layer& layer() const { return *mainLayer; }
  // The layer's class name, without its namespace.
  std::string name() const;

 private:
  Layer* mainLayer;
};

// `class MainScreen : public Screen<MainScreen>` gives MainScreen its `create` and `createScene`.
template <class Self, class Base = Layer>
class Screen : public Base {
 public:
  using Base::Base;

  static std::unique_ptr<Self> create() {
    auto layer = std::make_unique<Self>();
    static_cast<Layer&>(*layer).init();
    return layer;
  }
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Scene>(create()); }
};

}  // namespace quillmere
