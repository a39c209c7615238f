# Build settings, which the code reads from the generated "build_settings.h".
set(BRINEHOLD_SAVE_PASSPHRASE "Salt&Sail-7Winds" CACHE STRING
  "16 printable ASCII characters that encipher the save files; builds that share saves need the same")

string(LENGTH "${BRINEHOLD_SAVE_PASSPHRASE}" passphrase_length)
if(NOT passphrase_length EQUAL 16 OR NOT BRINEHOLD_SAVE_PASSPHRASE MATCHES "^[ -~]+$")
  message(FATAL_ERROR "BRINEHOLD_SAVE_PASSPHRASE must be 16 printable ASCII characters")
endif()

# In a header, because a definition would show in every log of the compiler's command line.
string(HEX "${BRINEHOLD_SAVE_PASSPHRASE}" passphrase_hex)
string(REGEX REPLACE "(..)" "\\\\x\\1" passphrase_literal "${passphrase_hex}")
file(CONFIGURE OUTPUT generated/build_settings.h @ONLY CONTENT [[
#pragma once
#define BRINEHOLD_VERSION "@PROJECT_VERSION@"
#define BRINEHOLD_SAVE_PASSPHRASE "@passphrase_literal@"
]])
set(BRINEHOLD_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
