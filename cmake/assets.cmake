# Lays out <build>/assets, where the programs look: links to the data files, a PNG for every SVG, and the sounds.
set(from ${PROJECT_SOURCE_DIR}/assets)
set(to ${PROJECT_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${to})
foreach(entry Config Prefabs Scenes settings.json)
  file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
endforeach()

# A file whose name starts with "_" holds parts that the drawings of its folder share.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${from} ${from}/Images/*.svg)
file(GLOB_RECURSE all_parts CONFIGURE_DEPENDS ${from}/Images/_*)
list(FILTER drawings EXCLUDE REGEX "/_[^/]*$")
foreach(drawing ${drawings})
  cmake_path(GET drawing PARENT_PATH folder)
  cmake_path(REPLACE_EXTENSION drawing .png OUTPUT_VARIABLE picture)
  set(parts ${all_parts})
  list(FILTER parts INCLUDE REGEX "/${folder}/_[^/]*$")
  add_custom_command(
    OUTPUT ${to}/${picture}
    COMMAND ${RSVG_CONVERT} ${from}/${drawing} -o ${to}/${picture}
    DEPENDS ${from}/${drawing} ${parts}
    COMMENT "Drawing ${picture}"
    VERBATIM)
  list(APPEND made_assets ${to}/${picture})
endforeach()

set(sounds ${to}/Audio/music.wav ${to}/Audio/click.wav)
add_custom_command(
  OUTPUT ${sounds}
  COMMAND make-sounds ${to}/Audio
  DEPENDS make-sounds
  COMMENT "Making the sounds"
  VERBATIM)
list(APPEND made_assets ${sounds})

add_custom_target(assets ALL DEPENDS ${made_assets})
