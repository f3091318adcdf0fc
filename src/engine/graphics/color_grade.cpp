/*
 * Folds the enabled grades into a single gain and lift, in the order in which they were enabled.
 */
#include "engine/graphics/color_grade.h"

#include "engine/core/run_state.h"
#include "engine/graphics/draw_list.h"

namespace sirrel {
namespace {

RunState<std::vector<ColorGrade*>> grades;

}  // namespace

REGISTER(ColorGrade)

Grade ColorGrade::Combined() {
  Grade all;
  for (const ColorGrade* grade : *grades) {
    const float weight = Clamp01(grade->weight);
    const Color gain = Lerp(kWhite, grade->tint * grade->brightness, weight);
    // A later gain also scales the earlier lift: (c * g1 + l1) * g2 + l2 is c * (g1 * g2) + (l1 *
    // g2 + l2).
    all = {all.gain * gain, all.lift * gain + grade->lift * weight};
  }
  return all;
}

void ColorGrade::Enabled() { grades->push_back(this); }
void ColorGrade::Disabled() { std::erase(*grades, this); }

}  // namespace sirrel
