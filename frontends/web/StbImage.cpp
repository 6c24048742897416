// stb_image's decoder for the browser build: Debian's libstb.so is a native library, so the
// header-only implementation is compiled here (PNG and JPEG, what the game's pictures are).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
