/*
 * Passes the kind, name and parameters set in content to the analytics log.
 */
#include "engine/services/event_tracker.h"

#include "engine/scene/scenes.h"
#include "engine/services/analytics.h"

namespace sirrel {

REGISTER(EventTracker)

void EventTracker::Fire() const {
  Analytics::Tracked(kind, payloadName.empty() ? Scenes::ActiveName() : payloadName, parameters);
}

}  // namespace sirrel
