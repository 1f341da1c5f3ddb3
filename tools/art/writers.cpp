/*
 * Turns a canvas of 16-colour palette indices into file bytes. The PCX and BMP encoders build the
 * whole file in memory and leave saving to the caller, who can pass the bytes to the plain file
 * writer. The PNG writer instead streams rows straight to disk through libpng. All three look
 * colours up in the same palette, kEga; the two encoders store the palette beside the indices,
 * while PNG gets expanded RGB.
 */
#include "writers.h"

#include <png.h>

#include <cstdio>
#include <fstream>

namespace art {

namespace {

// Low byte first whatever the host's byte order: 640 is stored as 80 02 in hex. The vector must
// already reach past at + 1, since nothing here grows it.
void Put16(std::vector<uint8_t>& v, size_t at, unsigned x) {
    v[at] = uint8_t(x & 0xFF);
    v[at + 1] = uint8_t((x >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, size_t at, unsigned long x) {
    for (int i = 0; i < 4; ++i) v[at + i] = uint8_t((x >> (8 * i)) & 0xFF);
}

// One plane line: runs of at most 63; a lone byte below 192 stands for itself,
// every other byte goes as a count and a value.
void EncodeLine(const std::vector<uint8_t>& line, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < line.size()) {
        uint8_t b = line[i];
        size_t n = 1;
        while (i + n < line.size() && line[i + n] == b && n < 63) ++n;
        if (n == 1 && b < 192) {
            out.push_back(b);
        } else {
            // The cap of 63 keeps this count byte within 255. For example, FF FF FF 05 becomes C3
            // FF 05.
            out.push_back(uint8_t(192 + n));
            out.push_back(b);
        }
        i += n;
    }
}

}  // namespace

std::vector<uint8_t> EncodePcx(const Canvas& c) {
    const int w = c.W(), h = c.H();
    const int bpl = (w - 1) / 8 + 1;
    std::vector<uint8_t> out(128, 0);
    out[0] = 10;  // manufacturer
    out[1] = 5;   // version
    out[2] = 1;   // run-length coded
    out[3] = 1;   // bits per pixel and plane
    Put16(out, 4, 0);
    Put16(out, 6, 0);
    // The header holds the last column and row, not the size: a width of 624 gives 623.
    Put16(out, 8, unsigned(w - 1));
    Put16(out, 10, unsigned(h - 1));
    Put16(out, 12, 640);
    Put16(out, 14, 350);
    for (int i = 0; i < 16; ++i) {
        out[16 + 3 * i] = kEga[i].r;
        out[17 + 3 * i] = kEga[i].g;
        out[18 + 3 * i] = kEga[i].b;
    }
    out[64] = 16;
    out[65] = 4;  // planes
    Put16(out, 66, unsigned(bpl));
    Put16(out, 68, 1);
    std::vector<uint8_t> line(bpl);
    for (int y = 0; y < h; ++y)
        for (int plane = 0; plane < 4; ++plane) {
            // Bits are only ORed in below, so the previous plane's must go first.
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < w; ++x)
                if (c.Get(x, y) & (1 << plane)) line[x / 8] |= uint8_t(0x80 >> (x % 8));
            EncodeLine(line, out);
        }
    return out;
}

std::vector<uint8_t> EncodeBmp(const Canvas& c) {
    const int w = c.W(), h = c.H();
    // Two pixels a byte, padded to a multiple of four: 17 pixels need 9 bytes, so 12.
    const int row = ((w + 1) / 2 + 3) / 4 * 4;
    const size_t offset = 14 + 40 + 16 * 4;
    std::vector<uint8_t> out(offset + size_t(row) * h, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, out.size());
    Put32(out, 10, offset);
    Put32(out, 14, 40);
    Put32(out, 18, unsigned(w));
    Put32(out, 22, unsigned(h));
    Put16(out, 26, 1);
    Put16(out, 28, 4);
    Put32(out, 30, 0);
    Put32(out, 34, size_t(row) * h);
    Put32(out, 38, 2835);
    Put32(out, 42, 2835);
    Put32(out, 46, 16);
    Put32(out, 50, 16);
    for (int i = 0; i < 16; ++i) {
        out[54 + 4 * i] = kEga[i].b;
        out[55 + 4 * i] = kEga[i].g;
        out[56 + 4 * i] = kEga[i].r;
    }
    for (int y = 0; y < h; ++y) {
        size_t at = offset + size_t(h - 1 - y) * row;
        for (int x = 0; x < w; ++x) {
            uint8_t v = c.Get(x, y);
            // The even pixel takes the high half. The OR relies on the zeroed buffer and on values
            // below 16.
            out[at + x / 2] |= (x % 2 == 0) ? uint8_t(v << 4) : v;
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

bool WritePng(const std::string& path, const Canvas& c, int scale, bool screen) {
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // With no error handler given, libpng reports a later failure by jumping back here with a
    // nonzero result, so this block also ends a failed write.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    // Adding 175, half the divisor, rounds to the nearest row: 15 rows at scale 1 become 21.
    const int w = c.W() * scale, h = screen ? (c.H() * scale * 480 + 175) / 350 : c.H() * scale;
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The inverse of the stretch, rounded down: output rows 0, 1, 2 read source rows 0, 0,
            // 1 at scale 1.
            int sy = screen ? y * 350 / (480 * scale) : y / scale;
            Rgb k = kEga[c.Get(x / scale, sy)];
            row[3 * size_t(x)] = k.r;
            row[3 * size_t(x) + 1] = k.g;
            row[3 * size_t(x) + 2] = k.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return true;
}

}  // namespace art
