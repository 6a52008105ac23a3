// Level 6's play scene: eleven tools, taken in turn from a tray, cure the boy's cold. This class holds what
// the tools share and hands each touch to the tool in hand; stages.cpp has what happens between two tools.
#pragma once

#include "bridges/reward_listener.h"
#include "levels/flu/nose_tools.h"
#include "levels/flu/remedies.h"
#include "levels/flu/thermometer.h"
#include "levels/flu/tray.h"
#include "levels/flu/tweezers.h"
#include "levels/flu/zoom_view.h"

namespace quillmere::flu {

// What the scene waits for. While it is busy it takes no touch at all, so it needs no lock besides.
enum class Step { Busy, PickTool, ToolHeld, PickGerm, GermHeld };

// What comes next, and what leaves.
enum class Opening { FirstRow, Tissue, Clamp, CloseUp, SecondRow, Tweezers, Trimmer, LastRow };
enum class Closing { FirstRow, FirstZoom, LastZoom, Plate, SecondRow, CloseUp, LastRow };

constexpr Vec2 kForehead{373, 739}, kNose{336, 561}, kMouth{340, 525};
constexpr NumberedName kHeldPicture = "QMFM_ToolUse_%d.png";
constexpr const char *kSmallBurst = "completeParticlesV4.plist", *kBigBurst = "All_tool_final_pa.plist";

// How a tool gets to its work, and how it comes back.
Action hopTo(Vec2 point);
Action flyTo(Vec2 point);

class FluView : public Screen<FluView, PlayScene>, public ZubvaneRewardListener {
 public:
  void init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void ToolCome(Opening stage, float wait);
  void ToolOut(Closing stage, float wait);
  // The tool may now be taken: its tile wobbles, and the hand shows the way to its first open target.
  void HandMethod(Tool tool);
  Action offer(Tool tool);
  // The held tool flies home and gives way to its thumbnail.
  Action backToTray();
  Action boyPlays(const char* animation);

  // An unseen box for hit tests.
  Sprite* addMarker(Vec2 position);
  void showWay(const Node* from, const Node* to);
  void hideArrows();
  // The held tool has reached its target and goes on by itself.
  void toolArrived();
  void burstAt(Vec2 position, const char* file = kSmallBurst, float scale = 1);

  MedicalTool& toolInHand() const { return *tools[pickedTool]; }

  Step stepNo = Step::Busy;
  Tool expectedTool = kThermometer, pickedTool = kThermometer;
  SkeletonNode* boySkeleton = nullptr;
  Sprite* toolInUse = nullptr;   // One sprite plays every tool, and carries all their particles.
  Sprite* dropTarget = nullptr;  // Never seen: a drop zone for some tools, the working tip of others.
  Numbered<Sprite*, 2> nostrilMarkers;
  Numbered<HintArrow*, 3> hintArrows;
  ProgressPanel* progressFrame = nullptr;
  Timer CoughSound{*this, [] { playSound("CoughVoice.mp3"); }};

  Tray tray{*this};
  ZoomView zoom{*this};
  ThermometerTool thermometer{*this};
  TissueTool tissue{*this};
  ClampTool clamp{*this};
  WaterTool water{*this};
  TorchTool torch{*this};
  LeaserTool laser{*this};
  PluckerTool tweezers{*this};
  TrimerTool trimmer{*this};
  SprayTool spray{*this};
  MedicineTool medicine{*this};
  GlassTool glass{*this};

 private:
  void buildRoom();
  void buildTools();
  void buildOverlays();
  void pickTool();
  void releaseTool();
  void closeIn(float wait);
  void drawBack(float wait);

  const Numbered<MedicalTool*, kToolCount> tools{{&thermometer, &tissue, &clamp, &water, &torch, &laser,
                                                  &tweezers, &trimmer, &spray, &medicine, &glass}};
  Sprite* background = nullptr;  // Carries the praise's cool-down, since rub sounds keep `busyAnchor` busy.
  Sprite* flashScreen = nullptr;
  ParticleSystem* endParticle = nullptr;
  PraiseRotation praise;
  ToolBursts bursts{*this, {}, [this] { praise.Appriciation_Sound(*background); }};
};

}  // namespace quillmere::flu
