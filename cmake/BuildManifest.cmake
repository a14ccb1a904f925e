# Writes the manifest from which the game reads its build number.

set(TARSIVO_BUILD_NUMBER 1 CACHE STRING "The build number that the game shows and reports")
if(NOT TARSIVO_BUILD_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR "TARSIVO_BUILD_NUMBER must be a whole number, as in -DTARSIVO_BUILD_NUMBER=42")
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/assets/build-manifest.json
  CONTENT "{\"buildNumber\": \"@TARSIVO_BUILD_NUMBER@\"}\n" @ONLY)
