#include "dib_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr UINT kFileHeaderSize = 14;
constexpr DWORD kBitFieldsMasks = 3 * sizeof(DWORD);

// Colour-table entries for a bit count that the format gives a table without a
// count of its own; 0 for the direct-colour depths; -1 for depths that are not
// a bitmap's.
long long ImplicitColourCount(WORD bitCount) {
    switch (bitCount) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return bitCount >= 9 ? 0 : -1;
    }
}

// A picture file larger than this is not read: far more than any picture the
// view can show, and a bound on what a start-up may take into memory.
constexpr ULONGLONG kMaxFileSize = 256ull * 1024 * 1024;

// The byte size of the uncompressed pixel array, or nothing when it does not
// fit 64 bits (such a header describes no picture a file could hold).
std::optional<unsigned long long> PixelArrayBytes(LONG width, LONG height, WORD bitCount) {
    unsigned long long w = width < 0 ? 0ull - static_cast<unsigned long long>(width) : width;
    unsigned long long h = height < 0 ? 0ull - static_cast<unsigned long long>(height) : height;
    unsigned long long row = ((w * bitCount + 31) / 32) * 4;  // below 2^46: w <= 2^31, bitCount < 2^16
    unsigned long long total = 0;
    if (__builtin_mul_overflow(row, h, &total)) {
        return std::nullopt;
    }
    return total;
}

}  // namespace

CDibFile::CDibFile(const char* fileName) : m_pBits(nullptr), m_valid(FALSE), m_pInfoHeader(nullptr), m_pInfo(nullptr) {
    // A longer name than the field holds would not name the file asked for:
    // such a name opens nothing.
    m_fileName[0] = '\0';
    if (fileName && std::strlen(fileName) < sizeof m_fileName) {
        std::strcpy(m_fileName, fileName);
        LoadFile();
    }
}

CDibFile::~CDibFile() {
    Release();
}

void CDibFile::Release() {
    if (m_pInfo) {
        HGLOBAL block = GlobalHandle(m_pInfo);
        GlobalUnlock(block);
        GlobalFree(block);
    }
    m_pInfo = nullptr;
    m_pInfoHeader = nullptr;
    m_pBits = nullptr;
    m_valid = FALSE;
}

LONG CDibFile::GetWidth() const {
    return m_pInfoHeader->biWidth;
}

LONG CDibFile::GetHeight() const {
    return m_pInfoHeader->biHeight;
}

DWORD CDibFile::GetNumberOfColors() const {
    if (m_pInfoHeader->biClrUsed != 0) {
        return m_pInfoHeader->biClrUsed;
    }
    long long count = ImplicitColourCount(m_pInfoHeader->biBitCount);
    return count < 0 ? 0 : static_cast<DWORD>(count);
}

DWORD CDibFile::GetImageSize() const {
    if (m_pInfoHeader->biSizeImage != 0) {
        return m_pInfoHeader->biSizeImage;
    }
    auto bytes = PixelArrayBytes(GetWidth(), GetHeight(), m_pInfoHeader->biBitCount);
    return bytes && *bytes <= 0xFFFFFFFFull ? static_cast<DWORD>(*bytes) : 0;
}

BOOL CDibFile::BlockHoldsPicture(DWORD blockSize) const {
    const BITMAPINFOHEADER& header = *m_pInfoHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > blockSize) {
        return FALSE;
    }
    unsigned long long table = static_cast<unsigned long long>(GetNumberOfColors()) * sizeof(RGBQUAD);
    unsigned long long bitsStart = header.biSize + table;
    if (header.biCompression == BI_BITFIELDS && header.biSize + kBitFieldsMasks > blockSize) {
        return FALSE;  // the drawing call reads the three masks after the header
    }
    // Uncompressed rows are read as their width and bit count say, whatever
    // size the header states; compressed data is as long as the header says.
    bool compressed = header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4;
    auto rows = PixelArrayBytes(header.biWidth, header.biHeight, header.biBitCount);
    if (!rows || *rows > 0xFFFFFFFFull) {
        return FALSE;
    }
    unsigned long long stated = header.biSizeImage != 0 ? header.biSizeImage : *rows;
    unsigned long long image = compressed ? stated : std::max(*rows, stated);
    return bitsStart + image <= blockSize;
}

void CDibFile::LoadFile() {
    CFile file;
    if (!file.Open(m_fileName, CFile::modeRead)) {
        return;  // the owner reports a missing file
    }
    // Only a regular file of a bounded size is read: a FIFO or a device could
    // block or never end. The owner reports it as a file it could not find.
    if (::GetFileType(file.m_hFile) != FILE_TYPE_DISK || file.GetLength() > kMaxFileSize) {
        file.Close();
        return;
    }
    BITMAPFILEHEADER fileHeader{};
    UINT headerBytes = file.Read(&fileHeader, kFileHeaderSize);
    if (headerBytes < sizeof fileHeader.bfType || fileHeader.bfType != kBitmapSignature) {
        m_valid = FALSE;
        AfxMessageBox("This isn't a bitmap file!");
        file.Close();
        return;
    }
    ULONGLONG length = file.GetLength();
    if (headerBytes < kFileHeaderSize || length < kFileHeaderSize + sizeof(BITMAPINFOHEADER) ||
        length - kFileHeaderSize > 0xFFFFFFFFull) {
        file.Close();
        return;
    }
    const DWORD blockSize = static_cast<DWORD>(length - kFileHeaderSize);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize);
    BYTE* bytes = block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
    if (!bytes) {
        if (block) {
            GlobalFree(block);
        }
        file.Close();
        return;
    }
    UINT read = file.Read(bytes, blockSize);
    file.Close();
    m_pInfo = reinterpret_cast<BITMAPINFO*>(bytes);
    m_pInfoHeader = reinterpret_cast<BITMAPINFOHEADER*>(bytes);
    if (read != blockSize) {
        Release();
        return;
    }
    if (m_pInfoHeader->biClrUsed == 0 && ImplicitColourCount(m_pInfoHeader->biBitCount) < 0) {
        Release();
        AfxMessageBox("This isn't a bitmap file!");
        return;
    }
    if (!BlockHoldsPicture(blockSize)) {
        Release();
        return;
    }
    DWORD colours = GetNumberOfColors();
    if (m_pInfoHeader->biClrUsed == 0) {
        m_pInfoHeader->biClrUsed = colours;
    }
    m_pBits = bytes + m_pInfoHeader->biSize + sizeof(RGBQUAD) * colours;
    m_pInfoHeader->biSizeImage = GetImageSize();
    m_valid = TRUE;
}
