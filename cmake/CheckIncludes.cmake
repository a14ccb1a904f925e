# Checks the includes of the layer in FOLDER. VISIBLE is the folders it may include, joined by "|".

file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${FOLDER}/*.cpp ${FOLDER}/*.h ${FOLDER}/*.def)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include \"" AND NOT line MATCHES "^#include \"(${VISIBLE})/")
      message(SEND_ERROR "${file}: ${line}\n"
        "${FOLDER} may include only ${VISIBLE}, by paths from the project's root. To reach a later layer, "
        "declare a small interface here and let app/ provide it.")
    elseif(line MATCHES "<(SDL|sqlite3|curl/|libsecret/)" AND NOT FOLDER STREQUAL "platform/device")
      message(SEND_ERROR "${file}: ${line}\n"
        "Only platform/device may include this library. Put what you need behind an interface.")
    endif()
  endforeach()
endforeach()
