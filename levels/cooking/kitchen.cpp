/*
 * Sends each stage to the code that plays it: both washes go to the sink, the rest to the dish's
 * own overrides.
 */
#include "levels/cooking/kitchen.h"

namespace quillmere::cooking {

void Kitchen::startStage(Stage stage) {
  switch (stage) {
    case Stage::WashFirst: return sink.start(1);
    case Stage::WashSecond: return sink.start(2);
    case Stage::Chop: return startChopping();
    case Stage::Cook: return startCooking();
    case Stage::Serve: return startServing();
    case Stage::Done: return;
  }
}

}  // namespace quillmere::cooking
