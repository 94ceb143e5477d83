// The picture reader the render tests share.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
