# The libraries of the desktop and headless builds, all from Debian's packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)

add_library(Brinehold::Format INTERFACE IMPORTED)
target_link_libraries(Brinehold::Format INTERFACE fmt)

add_library(Brinehold::Crypto INTERFACE IMPORTED)
target_link_libraries(Brinehold::Crypto INTERFACE mbedcrypto)

set(BRINEHOLD_ENGINE_LIBRARIES PkgConfig::Bullet PkgConfig::Gles PkgConfig::OpenAl)
