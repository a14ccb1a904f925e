# The game's sounds are synthesised into assets/sounds of the build folder, by a program built for the purpose.

file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/*.cpp)
add_executable(tarsivo-sounds ${sound_sources})
target_include_directories(tarsivo-sounds PRIVATE ${PROJECT_SOURCE_DIR})

# The music is written last, so it stands for them all.
set(sound_folder ${PROJECT_BINARY_DIR}/assets/sounds)
add_custom_command(OUTPUT ${sound_folder}/music.wav
  COMMAND tarsivo-sounds ${sound_folder}
  DEPENDS tarsivo-sounds
  COMMENT "Synthesising the sounds"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${sound_folder}/music.wav)
