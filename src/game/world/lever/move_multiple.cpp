/*
 * Starts one relative tween per platform, where entry i of each list describes platform i. The
 * lengths are checked when the component is built and again at each pull, since the loop indexes
 * all the lists by the number of platforms.
 */
#include "game/world/lever/move_multiple.h"

namespace sirrel {

void ReadSetting(Setting setting, std::vector<bool>& values) {
  values.clear();
  for (const Node& item : setting.Items(Node::Kind::LIST)) {
    // A `std::vector<bool>` gives out proxies, not `bool` references, so each item is read into a
    // local first.
    bool value = false;
    ReadSetting(setting.Part(item), value);
    values.push_back(value);
  }
}

REGISTER(LeverAction_MoveMultiple_Controlled)

void LeverAction_MoveMultiple_Controlled::CheckLists() const {
  const std::pair<const char*, size_t> lists[] = {
      {"offsets", offsets.size()}, {"time", time.size()}, {"delay", delay.size()}, {"pingpong", pingpong.size()}};
  for (const auto& [name, size] : lists) {
    // Longer lists pass: with three platforms, a fourth delay is never read.
    if (size < platforms.size()) throw SettingFault(name, "is shorter than platforms");
  }
}

void LeverAction_MoveMultiple_Controlled::LeverAction() {
  CheckLists();
  for (size_t i = 0; i < platforms.size(); ++i) MovePlatform(platforms[i], offsets[i], time[i], delay[i], pingpong[i]);
}

void LeverAction_MoveMultiple_Controlled::MovePlatform(const Ref<Object>& platform, Vec3 offset, float seconds,
                                                       float wait, bool toAndFro) {
  Tween(platform).MoveBy(offset, {.seconds = seconds, .delay = wait, .loop = toAndFro ? Loop::PING_PONG : Loop::NONE});
}

}  // namespace sirrel
