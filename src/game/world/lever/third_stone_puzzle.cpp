/*
 * Deals three starting heights out to three platforms according to the lever that was pulled. A
 * pull swings its own handle and raises a static event; the listening levers, the puller included,
 * each work out a height and move the platform above them. The heights come from the container,
 * which records them when it is enabled.
 */
#include "game/world/lever/third_stone_puzzle.h"

#include "game/world/lever/handle.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {
namespace {

constexpr int kPlatforms = 3;

}  // namespace

REGISTER(ThirdStonePuzzle_Container)
REGISTER(Interactive_ThirdStonePuzzleLever)

void ThirdStonePuzzle_Container::Built() {
  if (transforms.size() != kPlatforms) {
    throw SettingFault("transforms", "has " + std::to_string(transforms.size()) + " platforms, not three");
  }
}

void ThirdStonePuzzle_Container::Enabled() {
  // Enabling it again starts the list afresh, so it keeps one height per platform.
  startPositionsY.clear();
  for (const Ref<Object>& platform : transforms) startPositionsY.push_back(platform->Position().y);
}

void Interactive_ThirdStonePuzzleLever::Built() {
  if (leverIndex < 1 || leverIndex > kPlatforms) throw SettingFault("leverIndex", "must be 1, 2 or 3");
}

void Interactive_ThirdStonePuzzleLever::Lint() { RequireSpiritsRemark(); }

void Interactive_ThirdStonePuzzleLever::OnEnableOverride() {
  Interactive::OnEnableOverride();
  Listen(ThirdStonePuzzleLeverPulled, &Interactive_ThirdStonePuzzleLever::DecideLeverAction);
}

void Interactive_ThirdStonePuzzleLever::InteractSpirits() { SpiritsDecline(); }

void Interactive_ThirdStonePuzzleLever::Pull() {
  activated = !activated;
  SwingHandle(*this, activated);
  ThirdStonePuzzleLeverPulled.Raise(leverIndex);
}

void Interactive_ThirdStonePuzzleLever::DecideLeverAction(int pulledIndex) {
  const std::vector<float>& heights = GetInParents<ThirdStonePuzzle_Container>()->startPositionsY;
  // Both indices count from 1, hence the -2. Pulling lever 1 gives levers 1, 2 and 3 the heights
  // 0, 1 and 2, their starting order; pulling lever 2 gives them 1, 2 and 0.
  const int dealt = (leverIndex + pulledIndex - 2) % kPlatforms;
  // Content that was refused when it was built still runs, and has no height to give.
  if (dealt < 0 || dealt >= std::ssize(heights)) {
    throw Fault("no starting height for lever " + std::to_string(leverIndex));
  }
  GetInParents<LeverAction_Move>()->CustomMove("y", heights[dealt]);
}

}  // namespace sirrel
