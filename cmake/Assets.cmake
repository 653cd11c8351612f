# The target `assets` packages assets/ into <build>/resources/, one command for each source. See docs/content.md.

set(LARKSPUR_SOUND_FONT /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "Instruments for the scores")

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/resources)
set(ASSET_WORK ${PROJECT_BINARY_DIR}/asset-work)
set(ASSET_TOOL ${PROJECT_SOURCE_DIR}/tools/assets)

add_subdirectory(${ASSET_TOOL})

function(asset_glob result folder pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/${folder} ${ASSET_SOURCES}/${folder}/${pattern})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# add_custom_command for one output. A command depends on its packer's source, not on the pack-asset program, so that
# a change to the sound packer or to the compiler's flags does not redraw every sprite.
function(asset_command output)
    file(RELATIVE_PATH shown ${PROJECT_BINARY_DIR} ${output})
    add_custom_command(OUTPUT ${output} ${ARGN} COMMENT "Packing ${shown}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY ASSET_FILES ${output})
endfunction()

function(copy_assets folder pattern destination)
    asset_glob(files ${folder} ${pattern})
    foreach(file IN LISTS files)
        set(source ${ASSET_SOURCES}/${folder}/${file})
        set(output ${ASSET_OUTPUT}/${destination}${file})
        asset_command(${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
    endforeach()
endfunction()

function(pack_sprites)
    asset_glob(files art *.svg)
    list(FILTER files EXCLUDE REGEX "(^|/)_[^/]*$")
    set(records)
    foreach(file IN LISTS files)
        string(REGEX MATCH "^[^/]+" atlas ${file})
        set(source ${ASSET_SOURCES}/art/${file})
        set(record ${ASSET_WORK}/art/${file}.sprites)
        asset_command(${record}
            COMMAND pack-asset sprite ${source} ${atlas} ${ASSET_OUTPUT}/sprites ${record}
            DEPENDS ${source} ${ASSET_TOOL}/SpritePacker.cpp ${ASSET_TOOL}/Bitmap.cpp
            DEPFILE ${record}.d)
        list(APPEND records ${record})
    endforeach()

    # Rewritten only when a sprite comes or goes, which is what makes the indexes forget a deleted one.
    list(JOIN records "\n" lines)
    file(CONFIGURE OUTPUT ${ASSET_WORK}/sprites.list CONTENT "@lines@\n" @ONLY)
    asset_command(${ASSET_WORK}/sprites.stamp
        COMMAND pack-asset index ${ASSET_WORK}/sprites.list ${ASSET_OUTPUT}/sprites
        COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_WORK}/sprites.stamp
        DEPENDS ${records} ${ASSET_WORK}/sprites.list ${ASSET_TOOL}/IndexPacker.cpp)
endfunction()

function(pack_tables)
    asset_glob(files tables *.tsv)
    list(TRANSFORM files REPLACE "(/.*|\\.tsv)$" "" OUTPUT_VARIABLE names)
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
        string(REGEX REPLACE "@.*" "" base ${name})
        set(sources ${files})
        list(FILTER sources INCLUDE REGEX "^${base}(/.*|\\.tsv)$")
        if(NOT name STREQUAL base)
            list(APPEND sources ${name}.tsv)
        endif()
        list(TRANSFORM sources PREPEND ${ASSET_SOURCES}/tables/)

        set(output ${ASSET_OUTPUT}/${name})
        set(depends DEPENDS ${sources} ${ASSET_TOOL}/TablePacker.cpp)
        if(name STREQUAL "StringTemplate")
            asset_command(${output}.txt COMMAND pack-asset texts ${output}.txt English ${sources} ${depends})
            asset_command(${output}_Chinese.txt
                COMMAND pack-asset texts ${output}_Chinese.txt Chinese ${sources} ${depends})
        else()
            asset_command(${output}.txt COMMAND pack-asset table ${output}.txt ${sources} ${depends})
        endif()
    endforeach()
endfunction()

function(pack_levels)
    copy_assets(levels *.json Levels/)
    asset_glob(files levels *.txt)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM LAST_ONLY name)
        set(source ${ASSET_SOURCES}/levels/${file})
        set(output ${ASSET_OUTPUT}/Levels/${name}.json)
        asset_command(${output}
            COMMAND pack-asset level ${source} ${output}
            DEPENDS ${source} ${ASSET_TOOL}/LevelPacker.cpp)
    endforeach()
endfunction()

function(pack_sounds)
    asset_glob(files sound *.abc)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM LAST_ONLY name)
        set(source ${ASSET_SOURCES}/sound/${file})
        set(output ${ASSET_OUTPUT}/Sound/${name}.ogg)
        asset_command(${output}
            COMMAND pack-asset sound ${source} ${LARKSPUR_SOUND_FONT} ${ASSET_WORK}/sound/${name} ${output}
            DEPENDS ${source} ${ASSET_TOOL}/SoundPacker.cpp)
    endforeach()
endfunction()

# The outputs of sources that have gone since the last configuration would otherwise still load.
function(delete_stale_assets current)
    set(manifest ${ASSET_WORK}/outputs.list)
    if(EXISTS ${manifest})
        file(READ ${manifest} stale)
        list(REMOVE_ITEM stale ${current})
        if(stale)
            file(REMOVE ${stale})
        endif()
    endif()
    file(WRITE ${manifest} "${current}")
endfunction()

pack_sprites()
pack_tables()
pack_levels()
pack_sounds()
copy_assets(templates *.xml "")
copy_assets(scenes *.xml scenes/)
copy_assets(animations * animations/)
copy_assets(streaming * streaming/)

get_property(asset_files GLOBAL PROPERTY ASSET_FILES)
delete_stale_assets("${asset_files}")
add_custom_target(assets ALL DEPENDS ${asset_files})
