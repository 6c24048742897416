// Walks of the UI: the active canvases in drawing order, and each canvas's tree with its
// layout. The event system hit-tests and the UI draw list draws through these, so what is
// drawn in front is what the pointer lands on.
//
// The raw pointers handed out are borrows for the current call; the walks run no user code.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;

// Enabled canvases on active objects, back to front: by sortingOrder, ties in scene order.
std::vector<Canvas*> uiCanvasesBackToFront(Engine& engine);

// Calls fn for the canvas's object and every active object below it, depth first (a parent
// before its children, which draw over it), with each one's layout. A nested canvas and its
// tree are left to that canvas.
void visitUiTree(Canvas& canvas, const std::function<void(GameObject&, const UiSpace&)>& fn);

}  // namespace eng
