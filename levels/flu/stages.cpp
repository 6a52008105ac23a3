// What happens between one tool and the next. Every chain here ends by offering a tool, or ends the level.
#include "levels/flu/flu_view.h"

namespace quillmere::flu {
namespace {

// A row has settled, or has gone, this long after it was called.
constexpr float kRowComing = 1.4f, kRowGoing = 1.5f;

// The screen is all white 0.6 s in, which is when the view of the boy changes.
Action flash() { return sequence(fadeIn(0.5f), delay(0.2f), fadeOut(0.5f)); }

}  // namespace

void FluView::ToolCome(Opening stage, float wait) {
  const auto offerAfter = [this, wait](float seconds, Tool tool) {
    busyAnchor->run(delay(wait + seconds), offer(tool));
  };
  switch (stage) {
    case Opening::FirstRow:
      dropTarget->setPosition(kForehead);
      tray.slideIn(kFirstRow, wait + 0.2f);
      return offerAfter(kRowComing, kThermometer);
    case Opening::Tissue: return offerAfter(0, kTissue);
    case Opening::Clamp: dropTarget->setPosition(kNose); return offerAfter(0, kClamp);
    case Opening::CloseUp: closeIn(wait); return offerAfter(1.3f, kWater);
    case Opening::SecondRow: tray.slideIn(kSecondRow, wait); return offerAfter(kRowComing, kTorch);
    case Opening::Tweezers: return offerAfter(0, kTweezers);
    case Opening::Trimmer: return offerAfter(0, kTrimmer);
    case Opening::LastRow: tray.slideIn(kLastRow, wait); return offerAfter(kRowComing, kSpray);
  }
}

void FluView::ToolOut(Closing stage, float wait) {
  const auto open = [this](Opening next) -> Action { return [this, next] { ToolCome(next, 0); }; };
  const auto changeRow = [this, wait](Numbers row, float lead, Action then) {
    tray.slideOut(row, wait + lead);
    busyAnchor->run(delay(wait + kRowGoing), std::move(then));
  };
  switch (stage) {
    case Closing::FirstRow: return changeRow(kFirstRow, 0.2f, open(Opening::SecondRow));
    case Closing::FirstZoom:
      return zoom.close(wait, sequence(offer(kTorch), [this] { zoom.showSecondNostril(); }));
    case Closing::LastZoom: return zoom.close(wait, open(Opening::Tweezers));
    case Closing::Plate: return tweezers.sendPlateAway(wait, open(Opening::Trimmer));
    case Closing::SecondRow: return changeRow(kSecondRow, 0, open(Opening::LastRow));
    case Closing::CloseUp: return drawBack(wait);
    case Closing::LastRow:
      return changeRow(
          kLastRow, 0.8f,
          sequence([this] { ViewComplete(*endParticle, *CoinPanal_FluView); }, boyPlays("Happy")));
  }
}

void FluView::closeIn(float wait) {
  dropTarget->setScale({2, 4});  // It becomes the water's jet.
  flashScreen->run(delay(wait), flash());
  toolInUse->run(delay(wait + 0.6f), hide(), boyPlays("Open_Nose"));
}

void FluView::drawBack(float wait) {
  dropTarget->setPosition(kMouth);
  flashScreen->run(delay(wait + 0.3f), flash(), offer(kMedicine));
  boySkeleton->run(delay(wait + 0.9f), boyPlays("Normal"));
}

}  // namespace quillmere::flu
