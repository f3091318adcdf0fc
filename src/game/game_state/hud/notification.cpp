/*
 * Pops a text up by scaling its object from nothing to full size, then shrinks it again;
 * ShowNotification needs an enabled UI_Notification in the scene.
 */
#include "game/game_state/hud/notification.h"

#include "engine/ui/text.h"

namespace sirrel {

REGISTER(UI_Notification)

void UI_Notification::Enabled() {
  instance = Ref<UI_Notification>(this);
  object->SetLocalScale(Vec3{0});
}

void UI_Notification::ShowNotification(const std::string& text) {
  UI_Notification& notice = **instance;
  notice.GetInChildren<Text>()->text = text;
  notice.Tween().Stop();  // An earlier notice's delayed end would cut this one short.
  notice.Tween().ScaleTo(Vec3{1},
                         {.seconds = 0.5f, .ease = Ease::OUT_BACK, .done = [&notice] { notice.HideNotification(); }});
}

void UI_Notification::HideNotification() {
  // Growing for 0.5, waiting for 1 and shrinking for 0.5 seconds make 2 in all.
  Tween().ScaleTo(Vec3{0}, {.seconds = 0.5f, .delay = 1, .ease = Ease::IN_BACK});
}

}  // namespace sirrel
