/*
 * Saves a rectangle of a surface as a BMP or PNG file. WriteImage clips the rectangle, opens the
 * file and picks the format from the name. A BMP is built whole in memory and written in one go,
 * while PNG rows go through libpng, whose output callbacks write to the same open file. An encoder
 * failure jumps back into WritePng, which turns it into an error text for the caller. Both formats
 * read a pixel as red, green and blue from bit 16 downwards.
 */
#include "user/automation/image_writer.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace gdisuite::user::automation {
namespace {

// A unique_ptr skips its deleter when it holds null, so fclose never sees the result of a failed
// fopen.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Only `text` is lowered before the comparison, so `suffix` must be given in lower case.
bool EndsWithNoCase(const std::string& text, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (text.size() < n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

std::vector<unsigned char> EncodeBmp(const gdi::Surface& surface, ImageArea area) {
    // Each BMP row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 +
    // 3) & ~3 gives 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(area.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(area.height);
    std::vector<unsigned char> out;
    // The pixels start at offset 54, after a 14-byte file header and a 40-byte info header.
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, 54 + imageBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 54, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(area.width), 4);
    // A positive height tells readers that the rows are stored bottom up, so it must agree with
    // the loop below.
    PutLittleEndian(out, static_cast<std::uint32_t>(area.height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, imageBytes, 4);
    PutLittleEndian(out, 3780, 4);  // 96 dpi in pixels per metre
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // Bottom row first, pixels as blue, green, red.
    for (int y = area.height - 1; y >= 0; --y) {
        const std::uint32_t* row = surface.row(area.y + y) + area.x;
        std::size_t start = out.size();
        for (int x = 0; x < area.width; ++x) {
            std::uint32_t p = row[x];
            out.push_back(static_cast<unsigned char>(p));
            out.push_back(static_cast<unsigned char>(p >> 8));
            out.push_back(static_cast<unsigned char>(p >> 16));
        }
        out.resize(start + rowBytes, 0);
    }
    return out;
}

std::string CannotWrite(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

// Where the encoder's bytes go; keeps the system's reason when a write fails.
struct PngSink {
    std::FILE* file;
    int error = 0;
};

void WriteToSink(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, sink->file) != length) {
        // Saved at once because later library calls may change errno; EIO stands in when the short
        // write set none.
        sink->error = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

void FlushSink(png_structp png) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (std::fflush(sink->file) != 0) {
        sink->error = errno;
        png_error(png, "flush failed");
    }
}

// The caller reports the failure in its own words.
void StopEncoder(png_structp png, png_const_charp) {
    // libpng does not allow its error handler to return, so control goes to the setjmp in
    // WritePng, which then yields 1.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

bool WritePng(std::FILE* file, const std::string& path, const gdi::Surface& surface, ImageArea area,
              std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopEncoder, IgnoreWarning);
    if (!png) {
        error = "cannot start the PNG encoder";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // `sink` and `row` are created before setjmp so that a jump back does not skip their
    // destructors.
    PngSink sink{file};
    std::vector<png_byte> row(static_cast<std::size_t>(area.width) * 3);
    // Without `info` the test stops before setjmp; otherwise this branch is entered a second time,
    // with a nonzero result, when the encoder fails.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        error = sink.error != 0 ? CannotWrite(path, sink.error) : "cannot encode the PNG image";
        return false;
    }
    png_set_write_fn(png, &sink, WriteToSink, FlushSink);
    png_set_IHDR(png, info, static_cast<png_uint_32>(area.width), static_cast<png_uint_32>(area.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < area.height; ++y) {
        const std::uint32_t* source = surface.row(area.y + y) + area.x;
        for (int x = 0; x < area.width; ++x) {
            row[std::size_t{3} * x] = static_cast<png_byte>(source[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WriteImage(const std::string& path, const gdi::Surface& surface, ImageArea area, std::string& error) {
    // Using `left` and `top` as lower bounds keeps the clipped size from going negative. On a
    // surface 100 wide, x = -10 with width 30 gives left 0 and right 20; x = 120 gives 100 for
    // both, hence width 0.
    int left = std::clamp(area.x, 0, surface.width());
    int top = std::clamp(area.y, 0, surface.height());
    int right = std::clamp(area.x + std::max(area.width, 0), left, surface.width());
    int bottom = std::clamp(area.y + std::max(area.height, 0), top, surface.height());
    ImageArea clipped{left, top, right - left, bottom - top};

    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = CannotWrite(path, errno);
        return false;
    }
    bool ok = true;
    if (EndsWithNoCase(path, ".bmp")) {
        std::vector<unsigned char> bytes = EncodeBmp(surface, clipped);
        ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        if (!ok) {
            error = CannotWrite(path, errno);
        }
    } else if (clipped.width == 0 || clipped.height == 0) {
        // libpng rejects a zero width or height, whereas the BMP branch writes just the headers
        // for an empty area.
        error = "cannot write an empty PNG image to '" + path + "'";
        ok = false;
    } else {
        ok = WritePng(file.get(), path, surface, clipped, error);
    }
    // Buffered bytes may reach the disk only here, so closing can fail after good writes.
    // release() keeps the deleter from closing twice, and testing `ok` last closes the file in
    // every case yet preserves an earlier error.
    if (std::fclose(file.release()) != 0 && ok) {
        error = CannotWrite(path, errno);
        ok = false;
    }
    return ok;
}

}  // namespace gdisuite::user::automation
