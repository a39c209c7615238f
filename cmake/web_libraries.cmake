# The libraries of the browser build.
set(BRINEHOLD_WEB_LIBRARIES "" CACHE PATH "The folder that tools/web/libraries prints")
if(NOT BRINEHOLD_WEB_LIBRARIES)
  message(FATAL_ERROR "The browser version is built with ./play --web --build")
endif()

# Debian's header-only libraries serve as they are, but /usr/include also holds the native C library,
# so each of them is linked into a folder of its own.
set(borrowed "${PROJECT_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${borrowed}")
foreach(name fmt glm nlohmann stb tiny_gltf.h)
  file(CREATE_LINK "/usr/include/${name}" "${borrowed}/${name}" SYMBOLIC)
endforeach()
include_directories(SYSTEM
  "${borrowed}" "${BRINEHOLD_WEB_LIBRARIES}/include" "${BRINEHOLD_WEB_LIBRARIES}/include/bullet")
link_directories("${BRINEHOLD_WEB_LIBRARIES}/lib")

add_library(Brinehold::Format INTERFACE IMPORTED)
target_compile_definitions(Brinehold::Format INTERFACE FMT_HEADER_ONLY)

add_library(Brinehold::Crypto INTERFACE IMPORTED)
target_link_libraries(Brinehold::Crypto INTERFACE mbedcrypto)

set(BRINEHOLD_ENGINE_LIBRARIES BulletDynamics BulletCollision LinearMath)
