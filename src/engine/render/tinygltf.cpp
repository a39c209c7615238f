#include <fstream>  // The library forgets this when it is told to open no files.

#define TINYGLTF_IMPLEMENTATION
#include "engine/render/tinygltf.h"
