// Drawing into 1920 x 1080 DIB sections of each format and orientation,
// each call timed beside the same call on a top-down 32-bit section in the
// same iteration: the counter per_top_down is the ratio of the two, the
// figure the goals are stated in (PatBlt and LineTo on bottom-up 32 bits
// within 1.5, on 24 and 8 bits within 3).
#include <benchmark/benchmark.h>

#include <windows.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Format {
    int bitCount;
    bool topDown;
    DWORD compression = BI_RGB;
};

// A section in a memory DC with a solid brush and pen selected.
class Section {
public:
    explicit Section(const Format& f) {
        std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD) + 256 * sizeof(RGBQUAD));
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = kWidth;
        header->biHeight = f.topDown ? -kHeight : kHeight;
        header->biPlanes = 1;
        header->biBitCount = static_cast<WORD>(f.bitCount);
        header->biCompression = f.compression;
        auto* extra = info.data() + sizeof(BITMAPINFOHEADER);
        if (f.compression == BI_BITFIELDS) {
            const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
            std::memcpy(extra, masks, sizeof masks);
        } else if (f.bitCount <= 8) {
            auto* table = reinterpret_cast<RGBQUAD*>(extra);
            for (int i = 0; i < (1 << f.bitCount); ++i)
                table[i] = {static_cast<BYTE>(i * 37), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
        }
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits,
                                    nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        m_oldBitmap = SelectObject(m_dc, m_bitmap);
        m_oldBrush = SelectObject(m_dc, CreateSolidBrush(RGB(200, 40, 90)));
        m_oldPen = SelectObject(m_dc, CreatePen(PS_SOLID, 1, RGB(20, 220, 120)));
    }
    ~Section() {
        DeleteObject(SelectObject(m_dc, m_oldPen));
        DeleteObject(SelectObject(m_dc, m_oldBrush));
        SelectObject(m_dc, m_oldBitmap);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    HDC dc() const { return m_dc; }

private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_oldBitmap = nullptr, m_oldBrush = nullptr, m_oldPen = nullptr;
};

using Call = std::function<void(HDC, int)>;  // the DC and the iteration's number

// Times `call` on a section of format `f` and on a top-down 32-bit one, in
// turn first, so that neither gains from coming second.
void Measure(benchmark::State& state, const Format& f, const Call& call) {
    Section section(f);
    Section reference({32, true});
    using Clock = std::chrono::steady_clock;
    auto timed = [](const Section& s, const Call& c, int i) {
        const auto start = Clock::now();
        c(s.dc(), i);
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start);
    };
    std::chrono::duration<double> drawing{}, referenceDrawing{};
    int i = 0;
    for (auto _ : state) {
        std::chrono::duration<double> mine{}, theirs{};
        if (i % 2 == 0) {
            mine = timed(section, call, i);
            theirs = timed(reference, call, i);
        } else {
            theirs = timed(reference, call, i);
            mine = timed(section, call, i);
        }
        drawing += mine;
        referenceDrawing += theirs;
        state.SetIterationTime(mine.count());
        ++i;
    }
    if (referenceDrawing.count() > 0) state.counters["per_top_down"] = drawing / referenceDrawing;
}

void PatBltWhole(HDC dc, int) {
    PatBlt(dc, 0, 0, kWidth, kHeight, PATCOPY);
}

void PatBltBox(HDC dc, int i) {
    PatBlt(dc, 100 + i % 64, 80, 400, 300, PATCOPY);
}

void PatBltInvertBox(HDC dc, int i) {
    PatBlt(dc, 100 + i % 64, 80, 400, 300, DSTINVERT);
}

// A 400 x 300 picture of many colours in a top-down 32-bit section, copied in.
HDC Picture() {
    static const Section picture({32, true});
    static const bool painted = [] {
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) SetPixel(picture.dc(), x, y, RGB(x * 5 / 8, y * 6 / 7, (x + y) % 256));
        }
        return true;
    }();
    return painted ? picture.dc() : nullptr;
}

void BitBltPicture(HDC dc, int i) {
    BitBlt(dc, 100 + i % 64, 80, 400, 300, Picture(), 0, 0, SRCCOPY);
}

// One long line a call, corner to corner and across, turning with the iteration.
void LineAcross(HDC dc, int i) {
    const int step = i % 16;
    MoveToEx(dc, 0, step * 60, nullptr);
    LineTo(dc, kWidth - 1, kHeight - 1 - step * 60);
}

// TopDown32 against itself shows what the order of the two calls alone makes of the ratio.
const Format kFormats[] = {
    {32, true}, {32, false}, {24, false}, {24, true}, {8, false}, {8, true}, {16, false, BI_BITFIELDS},
    {4, false}, {1, false}};

const char* FormatName(const Format& f) {
    switch (f.bitCount) {
        case 32:
            return f.topDown ? "TopDown32" : "BottomUp32";
        case 24:
            return f.topDown ? "TopDown24" : "BottomUp24";
        case 16:
            return "BottomUp16_565";
        case 8:
            return f.topDown ? "TopDown8" : "BottomUp8";
        case 4:
            return "BottomUp4";
        default:
            return "BottomUp1";
    }
}

void Register() {
    const std::pair<const char*, void (*)(HDC, int)> calls[] = {{"PatBltWhole", PatBltWhole},
                                                                {"PatBlt400x300", PatBltBox},
                                                                {"PatBltInvert400x300", PatBltInvertBox},
                                                                {"BitBlt400x300", BitBltPicture},
                                                                {"LineTo", LineAcross}};
    for (const auto& [callName, call] : calls) {
        for (const Format& f : kFormats) {
            const std::string name = std::string(callName) + "/" + FormatName(f);
            benchmark::RegisterBenchmark(name.c_str(), [f, call](benchmark::State& state) {
                Measure(state, f, call);
            })->UseManualTime();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
