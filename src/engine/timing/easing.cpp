/*
 * Maps a share of time to a share of movement. A few basic curves that start slowly are turned
 * round or joined by Out and InOut to make most of the others.
 */
#include "engine/timing/easing.h"

namespace sirrel {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// 1023 is 2^10 - 1, which brings the end to exactly 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 before it rises: about -0.088 at t = 0.5.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
  // In these units the fall lasts 1 and the rebounds 1, 0.5 and 0.25, together 2.75.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return Quad(t);
    case Ease::OUT_QUAD: return Out(Quad, t);
    case Ease::IN_OUT_QUAD: return InOut(Quad, t);
    case Ease::IN_CUBIC: return Cubic(t);
    case Ease::OUT_CUBIC: return Out(Cubic, t);
    case Ease::IN_OUT_CUBIC: return InOut(Cubic, t);
    case Ease::IN_SINE: return Sine(t);
    case Ease::OUT_SINE: return Out(Sine, t);
    case Ease::IN_OUT_SINE: return InOut(Sine, t);
    case Ease::IN_EXPO: return Expo(t);
    case Ease::OUT_EXPO: return Out(Expo, t);
    case Ease::IN_BACK: return Back(t);
    case Ease::OUT_BACK: return Out(Back, t);
    // Bounce already ends with its rebounds, so it needs no Out.
    case Ease::OUT_BOUNCE: return Bounce(t);
    // The cosine swings the value past 1 and back while the factor before it shrinks to 0.
    case Ease::OUT_ELASTIC: return 1 - Expo(1 - t) * std::cos(t * kPi * 20 / 3);
    case Ease::SPRING: return 1 - Cubic(1 - t) * std::cos(Quad(t) * kPi * 5);
  }
  return t;
}

}  // namespace sirrel
