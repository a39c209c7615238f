/*
 * Keeps the throw out of line, so ref.h needs no <stdexcept>.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef() { throw std::logic_error("Followed a reference that is empty or whose target is gone"); }

}  // namespace Engine
