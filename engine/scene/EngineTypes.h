// Registers the engine's own component types with the TypeRegistry under their scene names.
#pragma once

namespace eng {
void registerEngineTypes();
}
