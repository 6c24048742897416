// The game library's anchor; the behaviours live in the feature folders beside this file.
namespace game {
const char* gameName() { return "Play Rooms"; }
}  // namespace game
