# Each layer is a folder and a library of everything in it.

# add_layer(<name> FOLDER <folder> [USES <layer>...] [LIBRARIES <target>...] [PRIVATE_LIBRARIES <target>...])
function(add_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER" "USES;LIBRARIES;PRIVATE_LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDER}/*.cpp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${LAYER_FOLDER}/*.cpp ${LAYER_FOLDER}/*.h ${LAYER_FOLDER}/*.def)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_LIBRARIES} PRIVATE ${LAYER_PRIVATE_LIBRARIES})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES} ${LAYER_LIBRARIES})
  endif()

  set(visible ${LAYER_FOLDER})
  foreach(used IN LISTS LAYER_USES)
    get_property(inherited GLOBAL PROPERTY LAYER_VISIBLE_${used})
    list(APPEND visible ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY LAYER_VISIBLE_${name} ${visible})

  list(JOIN visible "|" pattern)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${LAYER_FOLDER} -DVISIBLE=${pattern} -P cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} cmake/CheckIncludes.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the includes of ${LAYER_FOLDER}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY LAYER_STAMPS ${stamp})
endfunction()

# Makes the build fail when a layer includes one that it may not see.
function(check_layers)
  get_property(stamps GLOBAL PROPERTY LAYER_STAMPS)
  add_custom_target(layer-check ALL DEPENDS ${stamps})
endfunction()
