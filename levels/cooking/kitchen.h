// The kitchen of the soup and of the smoothie. Either dish is made in five stages, each begun from the side
// panel, and the sink, the board and the picker serve both.
#pragma once

#include "levels/cooking/board.h"
#include "levels/cooking/picker.h"
#include "levels/cooking/sink.h"
#include "levels/cooking/step_panel.h"

namespace quillmere::cooking {

class Kitchen : public CookingScene {
 public:
  void startStage(Stage stage);

  StepPanel stepPanel{*this};
  Sink sink{*this};
  Board board{*this};
  Picker picker{*this};

 protected:
  void beginKitchen(coin_panal*& controlLayer) { beginScene(controlLayer, "FMV_bg_final.png"); }

 private:
  virtual void startChopping() = 0;
  virtual void startCooking() = 0;
  virtual void startServing() = 0;
};

}  // namespace quillmere::cooking
