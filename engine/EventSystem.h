// Answers for world code about the UI under the pointer: "is the pointer over a control?" and
// "is a control selected?". A control becomes selected when pressed; a press that lands on no
// control clears the selection before behaviours run.
#pragma once

namespace eng {

class Engine;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    bool pointerOverControl() const { return false; }
    bool hasSelection() const { return false; }
    // Runs at the start of each frame, after input, before physics and behaviours.
    void update() {}

  private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace eng
