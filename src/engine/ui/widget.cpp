/*
 * Takes a widget's area from Box, or a default rectangle if there is none.
 */
#include "engine/ui/widget.h"

#include "engine/ui/box.h"

namespace sirrel {

Rect Widget::Area() const { return Box::AreaOf(*object).value_or(Rect{}); }

}  // namespace sirrel
