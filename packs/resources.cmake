# Rules that bake every source named in a resource list into BAKED_DIR, and the list into an archive.

set(PALETTE_BITMAP_BYTES 77864)  # as in baker/pack/bitmap.h
set(SOUND_TABLE ${ASSETS_DIR}/tables/sounds_with_ending.table)  # gives each sound its format

file(GLOB demo_sources CONFIGURE_DEPENDS ${ASSETS_DIR}/demos/*.demo)
file(GLOB table_sources CONFIGURE_DEPENDS ${ASSETS_DIR}/tables/*.table)

# The `bake` command for each kind of source.
set(bake_command.sheet picture)
set(bake_command.model model)
set(bake_command.abc music)
set(bake_command.sfx effect)
set(bake_command.timeline script)
set(bake_command.paths paths)
set(bake_command.table sound-table)
set(bake_command.bytes bytes)
set(bake_command.txt staff)

# Where `bake pack` looks for what a source became.
function(baked_file result type stem)
    if(type MATCHES "BITMAP|ICON")
        set(${result} ${BAKED_DIR}/pictures/${stem}.png PARENT_SCOPE)
    elseif(type STREQUAL WAVE)
        set(${result} ${BAKED_DIR}/sounds/${stem}.raw PARENT_SCOPE)
    else()
        set(${result} ${BAKED_DIR}/data/${stem}.bin PARENT_SCOPE)
    endif()
endfunction()

function(add_bake_rule source size output)
    cmake_path(GET source STEM stem)
    cmake_path(GET source EXTENSION extension)
    set(command ${bake_command${extension}})
    set(arguments "")
    set(inputs "")
    if(source STREQUAL "demos")
        set(command demos)
        set(inputs ${demo_sources})
    elseif(NOT command)
        message(FATAL_ERROR "assets/${source} is no kind of source that the baker knows")
    elseif(command MATCHES "picture|model|sound-table")
        set(inputs DEPFILE ${output}.d)  # the baker lists what the source includes
    elseif(command MATCHES "music|effect")
        set(arguments ${SOUND_TABLE} ${size})
        set(inputs ${table_sources})
    endif()

    if(command STREQUAL "music")
        list(APPEND arguments ${SOUND_FONT})
    elseif(command STREQUAL "picture")
        add_custom_target(picture-${stem} DEPENDS ${output})
        if(size EQUAL PALETTE_BITMAP_BYTES)
            set(command palette-picture)
        endif()
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND bake ${command} ${ASSETS_DIR}/${source} ${arguments} ${output}
        DEPENDS bake ${ASSETS_DIR}/${source} ${inputs}
        COMMENT "Baking ${source}" VERBATIM)
endfunction()

# Makes BAKED_DIR/<name>.zip from <name>.list.
function(add_archive name)
    set(list ${CMAKE_CURRENT_SOURCE_DIR}/${name}.list)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} rows REGEX "^[A-Z]")
    foreach(row ${rows})
        separate_arguments(row UNIX_COMMAND "${row}")
        list(POP_FRONT row type resource size source)
        if(NOT EXISTS ${ASSETS_DIR}/${source})
            message(FATAL_ERROR "${name}.list: ${resource} has no source: assets/${source} is missing")
        endif()
        cmake_path(GET source STEM stem)
        baked_file(output ${type} ${stem})
        list(APPEND outputs ${output})
        get_property(has_rule DIRECTORY PROPERTY "rule for ${source}" SET)  # the packs share some
        if(NOT has_rule)
            set_property(DIRECTORY PROPERTY "rule for ${source}" TRUE)
            add_bake_rule(${source} ${size} ${output})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${BAKED_DIR}/${name}.zip
        COMMAND bake pack ${list} ${BAKED_DIR} ${BAKED_DIR}/${name}.zip
        DEPENDS bake ${list} ${outputs}
        COMMENT "Packing ${name}" VERBATIM)
endfunction()
