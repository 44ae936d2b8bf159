# Rules that bake a score or an effect's recipe into samples, in the format of its record in the sound table.

find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 share/soundfonts REQUIRED
    DOC "The General MIDI bank that plays the music")

function(add_sound_rule source size output)
    set(arguments ${ASSETS_DIR}/${source} ${ASSETS_DIR}/tables/sounds_with_ending.table ${size})
    if(source MATCHES "\\.abc$")
        set(arguments music ${arguments} ${SOUND_FONT})
    else()
        set(arguments effect ${arguments})
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND bake ${arguments} ${output}
        DEPENDS bake ${ASSETS_DIR}/${source} ${table_sources}
        COMMENT "Baking ${source}" VERBATIM)
endfunction()
