// What outlives a scene: the few values through which the screens talk to each other.
#pragma once

#include "engine/core/geometry.h"

namespace quillmere {

class coin_panal;
class ZubvaneRewardListener;

constexpr int kLevelCount = 10;

// The current level, 1 to 10, once the map has been shown.
inline int LEVEL_NO = 0;
// Rewarded videos can be offered, so locked items show their locks.
inline bool LockManage = true;
// The rating prompt may be asked for: true from the second launch on.
inline bool RateUsManage = false;
// 1 while the exit pop-up is open.
inline int open_check = 0;

// The audio ids of the background music and of level 5's rain.
inline int soundbg = 0;
inline int RainSound1 = 0;

// The centre of the last icon ad, in design units.
inline float StoreiconadX = 0, StoreiconadY = 0;

// The device's screen in pixels, at launch.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

// The one scene that waits for a rewarded video, if any.
inline ZubvaneRewardListener* zubvaneRewardListener = nullptr;

// Each story and play scene's control layer. A pointer is good only while its own scene lives.
inline coin_panal* coinpanel_FairyHumanStory = nullptr;
inline coin_panal* CoinPanal_Fairy_View = nullptr;
inline coin_panal* CoinPanal_HiddenObject_Story = nullptr;
inline coin_panal* coin_HiddenObject_View = nullptr;
inline coin_panal* CoinPanal_Lab_cleaning_Story = nullptr;
inline coin_panal* coin_Lab_Cleaning = nullptr;
inline coin_panal* CoinPanal_LunchView_Story = nullptr;
inline coin_panal* Coin_LunchView = nullptr;
inline coin_panal* GirlMakeupStoryCoin = nullptr;
inline coin_panal* GirlMakeupCoin = nullptr;
inline coin_panal* CoinPanal_FluViewStory = nullptr;
inline coin_panal* CoinPanal_FluView = nullptr;
inline coin_panal* coin_panal_Food_View_Story = nullptr;
inline coin_panal* coin_panal_Food_Making_View = nullptr;
inline coin_panal* coin_panal_Fruit_Making_View = nullptr;
inline coin_panal* coin_panal_Eating_View = nullptr;
inline coin_panal* CoinPanal_BoyMakeOverStory = nullptr;
inline coin_panal* coin_BMOV = nullptr;
inline coin_panal* CoinPanal_CakeMakingViewStoryStart = nullptr;
inline coin_panal* CoinPanal_CakeMakingView = nullptr;
inline coin_panal* CoinPanal_CakeMakingViewStoryEnd = nullptr;
inline coin_panal* CoinPanal_BoyCleaningandDec_Story = nullptr;
inline coin_panal* Coin_Boy_CleaningDecoration_View = nullptr;

}  // namespace quillmere
