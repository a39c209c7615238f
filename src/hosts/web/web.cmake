add_program(brinehold web app host_common targets)
target_link_options(brinehold PRIVATE
  --bind -lidbfs.js
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -sTOTAL_STACK=1MB
  # The page imports it as a module, mounts the files, and only then calls main().
  -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sINVOKE_RUN=0 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']")

# The whole site: the page, the program and the assets.
set(BRINEHOLD_SITE_DIR "${PROJECT_BINARY_DIR}/site" CACHE PATH "Where the browser version is gathered")
add_custom_target(site ALL
  COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web/package.py"
    "${PROJECT_BINARY_DIR}" "${BRINEHOLD_ASSET_DIR}" "${BRINEHOLD_SITE_DIR}"
  DEPENDS brinehold
  VERBATIM)
