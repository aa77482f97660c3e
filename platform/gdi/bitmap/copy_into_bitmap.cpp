/*
 * Sets up an unstretched source-copy Transfer from a picture into a bitmap's surface, leaving any
 * separate DIB section bits for the caller to write back.
 */
#include "gdi/bitmap/copy_into_bitmap.h"

#include "gdi/blit/monochrome_source.h"
#include "gdi/blit/transfer.h"

namespace gdisuite::gdi {

void CopyIntoBitmap(BitmapObject& bitmap, const BlitSource& picture, std::int64_t top) {
    constexpr std::uint8_t kSourceCopy = 0xCC;
    const RECT whole{0, 0, bitmap.width(), bitmap.height()};
    TransferTarget target;
    target.surface = &bitmap.surface;
    target.clip = {&whole, 1};
    // This must be a named local, since source.picture may point at it until Transfer returns.
    const MonochromeSource mono(picture);
    TransferSource source;
    source.picture = bitmap.monochrome() ? static_cast<const BlitSource*>(&mono) : &picture;
    source.rect = {0, 0, picture.Width(), picture.Height()};
    Transfer(target, {0, top, picture.Width(), picture.Height()}, source, kSourceCopy);
}

}  // namespace gdisuite::gdi
