/*
 * Finds the readable name of a component's actual class by demangling its type information.
 */
#include "missions/grid/ai/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Hexmarch {

std::string FullClassName(const Engine::Component& component) {
  const char* mangled = typeid(component).name();
  // The demangler allocates with malloc, hence std::free, and returns null on failure; the mangled
  // name then serves.
  const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free};
  return name ? name.get() : mangled;
}

std::string ClassName(const Engine::Component& component) {
  const std::string name = FullClassName(component);
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace Hexmarch
