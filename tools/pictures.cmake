# The runtime pictures of the game folder, drawn as SVG under pictures/ and
# rendered at build time: rsvg-convert draws each one at the size of the box
# that shows it, ImageMagick writes the GIF or JPEG file the game reads.
find_program(DRANKBARONEN_RSVG_CONVERT rsvg-convert REQUIRED)
# Plain ImageMagick 6 by its own name first: a "convert" elsewhere on the
# path may be something else.
find_program(DRANKBARONEN_IMAGEMAGICK NAMES convert-im6.q16 convert-im6 convert
             PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT DRANKBARONEN_IMAGEMAGICK)
    find_program(DRANKBARONEN_IMAGEMAGICK NAMES convert-im6.q16 convert-im6 convert REQUIRED)
endif()

set(DRANKBARONEN_PICTURE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
set(DRANKBARONEN_PICTURE_WORK ${CMAKE_BINARY_DIR}/picture-work)
set(DRANKBARONEN_PICTURES)

# drankbaronen_picture(<svg below pictures/> <path in the game folder> <width> <height>)
# Each picture is also drawn at twice the size beside it, named with "@2x"
# before the suffix ("001@2x.gif"), for screens of a device pixel ratio
# above 1.
function(drankbaronen_picture svg target width height)
    drankbaronen_picture_at(${svg} ${target} ${width} ${height} "")
    string(REGEX REPLACE "\\.([a-z]+)$" "@2x.\\1" sharp ${target})
    math(EXPR double_width "${width} * 2")
    math(EXPR double_height "${height} * 2")
    drankbaronen_picture_at(${svg} ${sharp} ${double_width} ${double_height} "@2x")
    set(DRANKBARONEN_PICTURES ${DRANKBARONEN_PICTURES} PARENT_SCOPE)
endfunction()

function(drankbaronen_picture_at svg target width height tag)
    set(source ${DRANKBARONEN_PICTURE_SOURCES}/${svg})
    set(output ${DRANKBARONEN_GAME_DIR}/${target})
    get_filename_component(folder ${output} DIRECTORY)
    string(REPLACE "/" "_" stem ${svg})
    set(png ${DRANKBARONEN_PICTURE_WORK}/${stem}${tag}.png)
    if(target MATCHES "\\.gif$")
        # Flat colours: no dithering, one palette of 256.
        set(options -background white -flatten -dither None -colors 256)
    else()
        set(options -background white -flatten -quality 92)
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DRANKBARONEN_PICTURE_WORK} ${folder}
        COMMAND ${DRANKBARONEN_RSVG_CONVERT} -w ${width} -h ${height} -o ${png} ${source}
        COMMAND ${DRANKBARONEN_IMAGEMAGICK} ${png} ${options} ${output}
        DEPENDS ${source}
        COMMENT "Drawing ${target}"
        VERBATIM)
    set(DRANKBARONEN_PICTURES ${DRANKBARONEN_PICTURES} ${output} PARENT_SCOPE)
endfunction()

# Portraits: drawn for the identity screen's box, shown half size in play.
drankbaronen_picture(logos/slukaren.svg   "logos/001/001.jpg" 163 230)
drankbaronen_picture(logos/tokhjarnan.svg "logos/002/001.jpg" 163 230)
drankbaronen_picture(logos/snok.svg       "logos/003/003.jpg" 163 230)
drankbaronen_picture(logos/glappet.svg    "logos/004/004.jpg" 163 230)

# The stills and the empty place, for the panel picture box.
drankbaronen_picture(stills/empty.svg      "brännare/000.gif" 303 359)
drankbaronen_picture(stills/rostpannan.svg "brännare/001.gif" 303 359)
drankbaronen_picture(stills/proburner.svg  "brännare/002.gif" 303 359)
drankbaronen_picture(stills/speedi.svg     "brännare/003.gif" 303 359)
drankbaronen_picture(stills/bigmama.svg    "brännare/004.jpg" 303 359)

# Panel pictures and the banks (the bank dialog's box is narrower).
drankbaronen_picture(panels/shop.svg     "bilder/spritaffär.gif" 303 359)
drankbaronen_picture(panels/mashroom.svg "bilder/mäskrummet.gif" 303 359)
drankbaronen_picture(panels/liquor.svg   "bilder/sprit.gif" 303 359)
drankbaronen_picture(panels/bankhall.svg "bilder/bank.gif" 303 359)
drankbaronen_picture(panels/bank01.svg   "bilder/bank01.gif" 137 225)
drankbaronen_picture(panels/bank02.svg   "bilder/bank02.gif" 137 225)
drankbaronen_picture(panels/bank03.svg   "bilder/bank03.gif" 137 225)

add_custom_target(drankbaronen_pictures ALL DEPENDS ${DRANKBARONEN_PICTURES})
add_dependencies(drankbaronen drankbaronen_pictures)
