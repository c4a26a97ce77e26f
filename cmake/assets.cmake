# The programs read their resources from the folder "assets" beside them: links to the files that ship as they are,
# and what the asset tools make from their descriptions.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_DIR})
add_custom_target(assets ALL)

foreach(name audio settings.json)
    file(RELATIVE_PATH source ${ASSETS_DIR} ${CMAKE_SOURCE_DIR}/assets/${name})
    file(CREATE_LINK ${source} ${ASSETS_DIR}/${name} SYMBOLIC)
endforeach()
file(WRITE ${ASSETS_DIR}/GameVersion.txt ${PROJECT_VERSION})

# Runs `tool --out folder` whenever a file that matches one of the remaining patterns has changed.
function(generate_assets name tool folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/${tool} --out ${folder}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${inputs}
                       COMMENT "Making the ${name}")
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(assets ${name})
endfunction()

generate_assets(art tools/art/build_art.py ${ASSETS_DIR}/art assets/art/*.py tools/art/*.py)
generate_assets(metadata tools/data/build_data.py ${ASSETS_DIR}/metadata assets/data/*.csv assets/texts/*.csv
                tools/data/*.py)
