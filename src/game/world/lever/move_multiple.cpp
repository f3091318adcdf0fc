#include "game/world/lever/move_multiple.h"

namespace sirrel {

void ReadSetting(Setting setting, std::vector<bool>& values) {
  values.clear();
  for (const Node& item : setting.Items(Node::Kind::LIST)) {
    bool value = false;
    ReadSetting(setting.Part(item), value);
    values.push_back(value);
  }
}

REGISTER(LeverAction_MoveMultiple_Controlled)

void LeverAction_MoveMultiple_Controlled::Built() {
  if (std::min({offsets.size(), time.size(), delay.size(), pingpong.size()}) < platforms.size()) {
    throw Fault("every platform needs an entry in offsets, time, delay and pingpong");
  }
}

void LeverAction_MoveMultiple_Controlled::LeverAction() {
  for (size_t i = 0; i < platforms.size(); ++i) MovePlatform(platforms[i], offsets[i], time[i], delay[i], pingpong[i]);
}

void LeverAction_MoveMultiple_Controlled::MovePlatform(const Ref<Object>& platform, Vec3 offset, float seconds,
                                                       float wait, bool toAndFro) {
  Tween(platform).MoveBy(
      offset, {.seconds = seconds, .delay = wait, .ease = ease, .loop = toAndFro ? Loop::PING_PONG : Loop::NONE});
}

}  // namespace sirrel
