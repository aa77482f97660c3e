// A Windows bitmap file read whole into one global memory block, handing out
// the header and the pixel bits that StretchDIBits takes.
#pragma once

#include <afxwin.h>

class CDibFile : public CObject {
public:
    explicit CDibFile(const char* fileName);
    ~CDibFile() override;

    BOOL IsValid() const { return m_valid; }
    LONG GetWidth() const;
    LONG GetHeight() const;
    DWORD GetImageSize() const;
    DWORD GetNumberOfColors() const;
    BYTE* GetBits() const { return m_pBits; }
    BITMAPINFO* GetInfo() const { return m_pInfo; }

private:
    void LoadFile();
    // Everything after the file header fits the block: the information header,
    // the colour table and the bits it announces.
    BOOL BlockHoldsPicture(DWORD blockSize) const;
    void Release();

    char m_fileName[256];
    BYTE* m_pBits;
    BOOL m_valid;
    BITMAPINFOHEADER* m_pInfoHeader;
    BITMAPINFO* m_pInfo;
};
