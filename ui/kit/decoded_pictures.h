#pragma once

#include <cstddef>

namespace ui {

// The program's own pictures, decoded at build time (CMakeLists.txt writes
// the table) by tools/decode_picture.cpp: a 24-byte header, "DBPX", width,
// height, format, the first of the last rows that are all one colour and
// that colour, then the rows of pixels, each padded to 32 bits; an opaque
// picture takes 24 bits a pixel.
struct DecodedPicture {
    const char* resource;  // ":/assets/menu_background.jpg"
    const unsigned char* begin;
    const unsigned char* end;
};
extern const DecodedPicture decodedPictures[];
extern const std::size_t decodedPictureCount;

}  // namespace ui
