# The target "assets" keeps the folder of that name beside the programs up to date: a copy of assets/, the
# two fonts, and what other targets generate into it.

find_file(BODY_FONT RobotoCondensed-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted REQUIRED)
find_file(TITLE_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)

set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_folder ${PROJECT_BINARY_DIR}/assets)
set(asset_stamp ${PROJECT_BINARY_DIR}/CMakeFiles/assets.copied)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${asset_source}/*)
set(asset_list ${PROJECT_BINARY_DIR}/CMakeFiles/assets.list)
file(CONFIGURE OUTPUT ${asset_list} CONTENT "${asset_files}")

# The art is cleared first, so that a drawing that was removed is missed here as it would be in a fresh build.
add_custom_command(OUTPUT ${asset_stamp} ${asset_folder}/fonts/body.ttf ${asset_folder}/fonts/title.otf
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${asset_folder}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${asset_source} ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${BODY_FONT} ${asset_folder}/fonts/body.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${TITLE_FONT} ${asset_folder}/fonts/title.otf
  COMMAND ${CMAKE_COMMAND} -E touch ${asset_stamp}
  DEPENDS ${asset_list} ${asset_files} ${BODY_FONT} ${TITLE_FONT}
  COMMENT "Copying the assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${asset_stamp})
add_dependencies(assets sounds)
