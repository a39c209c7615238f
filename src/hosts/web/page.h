#pragma once

#include <emscripten/val.h>

namespace Brinehold {

using JsValue = emscripten::val;

// The object that page/main.js hands to the program. Its members wrap the browser's facilities and keep
// what has happened until it is polled, so the game is only ever entered from its own frame.
inline JsValue Page() { return JsValue::module_property("page"); }

}  // namespace Brinehold
