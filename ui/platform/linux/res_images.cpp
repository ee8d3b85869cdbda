/*
 * Decodes PNG files from the resource disk, repacks images as 3-byte pixels and reads a picture's
 * size without decoding it. The signature test is shared by loading and by the size check.
 */
#include "res_images.h"

#include <cstring>

#include "res_disk.h"

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t PNG_HEADER_END = 24;  // signature, chunk length and type, width, height

bool is_png(const uint8_t* data, size_t size) {
    // The size is tested first, so memcmp does not read past short or empty data.
    return size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0;
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 64 give 31, 32 and 8, packed as 0xFC08
// and stored as bytes 08 FC.
uint16_t rgb565(QRgb pixel) {
    return uint16_t((qRed(pixel) >> 3) << 11 | (qGreen(pixel) >> 2) << 5 | qBlue(pixel) >> 3);
}

}  // namespace

QImage res_image_load(const char* path) {
    QByteArray data = res_disk_read(path);
    if (!is_png(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()))) return {};
    return QImage::fromData(data, "PNG");
}

Rgb565aImage res_image_to_565a(const QImage& image) {
    Rgb565aImage out;
    if (image.isNull()) return out;
    // This format makes each scan line an array of QRgb with colours not multiplied by alpha.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    out.width = argb.width();
    out.height = argb.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 3);
    uint8_t* p = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            uint16_t colour = rgb565(row[x]);
            *p++ = uint8_t(colour);
            *p++ = uint8_t(colour >> 8);
            *p++ = uint8_t(qAlpha(row[x]));
        }
    }
    return out;
}

bool png_header_size(const uint8_t* data, size_t size, int& width, int& height) {
    // The chunk type stands at 12, after 8 signature bytes and 4 length bytes.
    if (size < PNG_HEADER_END || !is_png(data, size) || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    uint32_t w = be32(data + 16);
    uint32_t h = be32(data + 20);
    // The upper bound keeps both values within int; on false the caller's width and height stay
    // untouched.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = int(w);
    height = int(h);
    return true;
}
