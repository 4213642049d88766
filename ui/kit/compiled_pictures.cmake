# The program's own pictures are also compiled in decoded, as the pixels the
# toolkit's decoder gives (tools/decode_picture.cpp), so showing them needs no
# decoder. They lie in the program's file untouched: the program maps each
# one from there on its own (ui/kit/pictures.cpp). Each starts on a page of its
# own, and the whole block on a 64 KiB boundary and padded to one, so the
# pages the system maps around a touched page of the program's other data
# are never pictures.
add_executable(decode_picture ${PROJECT_SOURCE_DIR}/tools/decode_picture.cpp)
target_link_libraries(decode_picture PRIVATE Qt6::Gui)
set(DRANKBARONEN_DECODED_DIR ${CMAKE_CURRENT_BINARY_DIR}/decoded)
set(DRANKBARONEN_DECODED_PICTURES)
set(DRANKBARONEN_DECODED_ASM "")
set(DRANKBARONEN_DECODED_TABLE "")
set(DRANKBARONEN_DECODED_ENTRIES "")
set(number 0)
foreach(picture menu_background.jpg game_background.png spela_vidare_disabled.png customer.png
                window_icon.png)
    set(decoded ${DRANKBARONEN_DECODED_DIR}/${picture}.raw)
    add_custom_command(
        OUTPUT ${decoded}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DRANKBARONEN_DECODED_DIR}
        COMMAND decode_picture ${PROJECT_SOURCE_DIR}/assets/${picture} ${decoded}
        DEPENDS decode_picture ${PROJECT_SOURCE_DIR}/assets/${picture}
        COMMENT "Decoding ${picture}"
        VERBATIM)
    list(APPEND DRANKBARONEN_DECODED_PICTURES ${decoded})
    string(APPEND DRANKBARONEN_DECODED_ASM
        "    .balign 4096\n    .globl decoded_picture_${number}\n    .hidden decoded_picture_${number}\n"
        "decoded_picture_${number}:\n    .incbin \"${decoded}\"\n"
        "    .globl decoded_picture_${number}_end\n    .hidden decoded_picture_${number}_end\n"
        "decoded_picture_${number}_end:\n")
    string(APPEND DRANKBARONEN_DECODED_TABLE
        "extern \"C\" const unsigned char decoded_picture_${number}[], decoded_picture_${number}_end[];\n")
    string(APPEND DRANKBARONEN_DECODED_ENTRIES
        "    {\":/assets/${picture}\", decoded_picture_${number}, decoded_picture_${number}_end},\n")
    math(EXPR number "${number} + 1")
endforeach()
file(CONFIGURE OUTPUT ${DRANKBARONEN_DECODED_DIR}/decoded_pictures.cpp CONTENT [[
// Written by ui/kit/compiled_pictures.cmake: the program's own pictures, decoded at build time.
#include "ui/kit/decoded_pictures.h"

asm(R"asm(
    .pushsection .rodata.decoded_pictures, "a", @progbits
    .balign 65536
@DRANKBARONEN_DECODED_ASM@    .balign 65536
    .popsection
)asm");

@DRANKBARONEN_DECODED_TABLE@
namespace ui {
const DecodedPicture decodedPictures[] = {
@DRANKBARONEN_DECODED_ENTRIES@};
const std::size_t decodedPictureCount = sizeof decodedPictures / sizeof decodedPictures[0];
}  // namespace ui
]] @ONLY)
target_sources(drankbaronen_kit PRIVATE ${DRANKBARONEN_DECODED_DIR}/decoded_pictures.cpp)
set_source_files_properties(${DRANKBARONEN_DECODED_DIR}/decoded_pictures.cpp PROPERTIES
    OBJECT_DEPENDS "${DRANKBARONEN_DECODED_PICTURES}"
    SKIP_AUTOGEN ON)
