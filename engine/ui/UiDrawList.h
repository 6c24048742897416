// The UI part of a frame's draw list.
#pragma once

namespace eng {

class Engine;
struct DrawList;

// Appends every active, enabled Image and Text of the active canvases to list.ui, back to
// front (canvases by sorting order, then scene order within each, as the pointer sees them),
// in screen pixels. An image's quad maps its element's rectangle (reference pixels around the
// pivot) to the screen through its transform; it carries its fill amount and its colour times
// its button's tint. A text carries its box's centre and size and its font size in screen
// pixels. Empty texts are left out.
void appendUiDrawList(Engine& engine, DrawList& list);

}  // namespace eng
