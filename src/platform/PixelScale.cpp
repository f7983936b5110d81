/*
 * Resizes a square image by dropping and repeating whole pixels, so no new colours are mixed in.
 * The two sides' common divisor fixes the step and the repeat factor, then each axis picks its own
 * starting offset by counting thin lines.
 */
#include "platform/PixelScale.h"

#include <numeric>

namespace ostrivan {

namespace {

// How many pixels at positions phase, phase + step, ... along x (or y) differ from both their
// neighbours along that axis: the pixels of lines one pixel wide.
int ThinPixels(const QImage& image, bool alongX, int step, int phase)
{
    const int length = alongX ? image.width() : image.height();
    const int across = alongX ? image.height() : image.width();
    int count = 0;
    for (int i = phase; i < length; i += step) {
        // The outermost pixels lack a neighbour on one side, so they are not counted.
        if (i == 0 || i + 1 >= length)
            continue;
        for (int j = 0; j < across; ++j) {
            const auto at = [&](int k) { return alongX ? image.pixel(k, j) : image.pixel(j, k); };
            if (at(i) != at(i - 1) && at(i) != at(i + 1))
                ++count;
        }
    }
    return count;
}

int BestPhase(const QImage& image, bool alongX, int step)
{
    int best = 0;
    int bestCount = -1;
    for (int phase = 0; phase < step; ++phase) {
        const int count = ThinPixels(image, alongX, step, phase);
        // Strictly greater, so a tie keeps the lowest phase.
        if (count > bestCount) {
            best = phase;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

QImage PixelScaled(const QImage& image, int size)
{
    const int side = image.width();
    const int common = std::gcd(side, size);
    const int step = side / common;
    const int factor = size / common;
    const int phaseX = step > 1 ? BestPhase(image, true, step) : 0;
    const int phaseY = step > 1 ? BestPhase(image, false, step) : 0;
    QImage scaled(size, size, image.format());
    scaled.setColorTable(image.colorTable());
    const bool indexed = image.format() == QImage::Format_Indexed8;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For 32 to 48, step is 2 and factor 3: x = 47 reads column 47 / 3 * 2 = 30, plus the
            // phase.
            const int fromX = x / factor * step + phaseX;
            const int fromY = y / factor * step + phaseY;
            // In an indexed image setPixel takes a colour table index, not a colour.
            if (indexed)
                scaled.setPixel(x, y, static_cast<uint>(image.pixelIndex(fromX, fromY)));
            else
                scaled.setPixel(x, y, image.pixel(fromX, fromY));
        }
    }
    return scaled;
}

} // namespace ostrivan
