set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# A time stamp inside the precompiled header would keep ccache from reusing anything built on it.
if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Without fused multiply-adds, the rules give the same numbers on every platform.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(BRINEHOLD_WERROR)
  add_compile_options(-Werror)
endif()

if(EMSCRIPTEN)
  # The browser's own exceptions: the older kind sends every call that may throw out through JavaScript
  # and back, which costs more than the call itself.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_link_options(-fuse-ld=mold)
endif()

if(BRINEHOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Clang 14 cannot emit this one check for a coroutine that is local to its file.
  add_compile_options(-fno-sanitize=function)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BRINEHOLD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
