#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A lever's handle is its last child, and points along its own x axis.
Ref<Object> HandleOf(const Behaviour& lever);
/// Throws the handle over or back.
void SwingHandle(Behaviour& lever, bool activated, std::function<void()> done = {});

/// The spirits pull no levers, and say so unless a remark is showing.
void SpiritsDecline();
/// For `Lint`: a scene with the spirits' button needs that remark.
void RequireSpiritsRemark();

}  // namespace sirrel
