// Writes the tiny icon and bitmap that the test resource script embeds:
// make_test_images ICON.ico BITMAP.bmp
//
// Icon: one 16 x 16 image at 4 bits per pixel with an AND mask. Bitmap: 4 x 2
// pixels at 24 bits per pixel, bottom-up, colours the test checks.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Bytes {
    std::vector<std::uint8_t> data;
    void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
};

void info_header(Bytes& out, int width, int height, int bits, std::uint32_t image_size) {
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1);
    out.u16(static_cast<unsigned>(bits));
    out.u32(0);
    out.u32(image_size);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
}

Bytes icon() {
    Bytes image;
    // The image's header counts the colour rows and the mask rows.
    info_header(image, 16, 32, 4, 16 * 8 + 16 * 4);
    for (int i = 0; i < 16; ++i) image.u32(i == 1 ? 0x000000FF : 0);  // entry 1 red
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 8; ++col) image.u8(0x11);
    }
    for (int row = 0; row < 16; ++row) image.u32(0);  // fully opaque
    Bytes file;
    file.u16(0);
    file.u16(1);
    file.u16(1);
    file.u8(16);
    file.u8(16);
    file.u8(16);
    file.u8(0);
    file.u16(1);
    file.u16(4);
    file.u32(static_cast<std::uint32_t>(image.data.size()));
    file.u32(6 + 16);
    file.data.insert(file.data.end(), image.data.begin(), image.data.end());
    return file;
}

Bytes bitmap() {
    Bytes pixels;
    // Bottom row first: blue, green / top row: red, white (B, G, R per pixel), rows of 12 bytes.
    const std::uint32_t bottom[4] = {0x0000FF, 0x00FF00, 0x0000FF, 0x00FF00};
    const std::uint32_t top[4] = {0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF};
    for (const auto* row : {bottom, top}) {
        for (int x = 0; x < 4; ++x) {
            pixels.u8(row[x] & 0xFF);
            pixels.u8((row[x] >> 8) & 0xFF);
            pixels.u8(row[x] >> 16);
        }
    }
    Bytes file;
    file.u16(0x4D42);
    file.u32(static_cast<std::uint32_t>(14 + 40 + pixels.data.size()));
    file.u32(0);
    file.u32(14 + 40);
    info_header(file, 4, 2, 24, static_cast<std::uint32_t>(pixels.data.size()));
    file.data.insert(file.data.end(), pixels.data.begin(), pixels.data.end());
    return file;
}

bool write(const char* path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data.data(), 1, bytes.data.size(), file) == bytes.data.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_test_images ICON.ico BITMAP.bmp\n");
        return 2;
    }
    return write(argv[1], icon()) && write(argv[2], bitmap()) ? 0 : 1;
}
