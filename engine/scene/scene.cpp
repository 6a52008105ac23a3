/*
 * Sizes layers and scenes to the window, and derives a scene's name from the dynamic type of its
 * layer.
 */
#include "engine/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/scene_runner.h"

namespace quillmere {

Layer::Layer() {
  setSize(sceneRunner().windowSize());
  setAnchor({0.5f, 0.5f});
  placeByCorner();
}

Scene::Scene(std::unique_ptr<Layer> layer) : mainLayer(addChild(std::move(layer))) {
  setSize(sceneRunner().windowSize());
}

std::string Scene::name() const {
  const char* mangled = typeid(*mainLayer).name();
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string qualified = readable ? readable.get() : mangled;
  // Without a colon rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace quillmere
