#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

// Pictures from the resource disk and the PNG helpers of the widgets.

// The PNG file at a disk path ("0:res/common/img_online.png"); a null image,
// which draws as nothing, when the file is missing, is no PNG or does not decode.
QImage res_image_load(const char* path);

// An image as 16-bit colour and 8-bit alpha per pixel, 3 bytes each: colour
// low byte, colour high byte, alpha; the colour is RGB565 of the 8-bit red,
// green and blue (not premultiplied).
struct Rgb565aImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, width * 3 bytes each
};
Rgb565aImage res_image_to_565a(const QImage& image);

// Width and height from the header of PNG data (the IHDR chunk that must
// follow the signature); false when the data is shorter than that, is no
// PNG, or gives a size of 0 or above 2^31 - 1.
bool png_header_size(const uint8_t* data, size_t size, int& width, int& height);
