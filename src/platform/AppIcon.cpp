#include "platform/AppIcon.h"

#include <QCoreApplication>
#include <QPixmap>

#include <array>
#include <cstdint>

namespace ostrivan {

namespace {

// The standard 16-colour palette; the icon uses black and four of the bright colours.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGreen = 10;
constexpr std::uint8_t kYellow = 11;
constexpr std::uint8_t kBlue = 12;
constexpr std::uint8_t kMagenta = 13;

// Four pieces packed into a 5 x 4 rectangle, one palette index per cell.
constexpr int kGridColumns = 5;
constexpr int kGridRows = 4;
constexpr std::array<std::array<std::uint8_t, kGridColumns>, kGridRows> kCells = {{
    {kMagenta, kMagenta, kMagenta, kMagenta, kYellow},
    {kMagenta, kGreen, kGreen, kYellow, kYellow},
    {kGreen, kGreen, kBlue, kBlue, kYellow},
    {kGreen, kBlue, kBlue, kBlue, kYellow},
}};

constexpr int kIconSize = 32;
constexpr int kCell = 5;
constexpr int kPitch = kCell + 1;
constexpr int kOriginX = (kIconSize - (kGridColumns * kPitch - 1)) / 2;
constexpr int kOriginY = (kIconSize - (kGridRows * kPitch - 1)) / 2;

constexpr std::uint8_t CellAt(int column, int row)
{
    return kCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FillBox(QImage& image, int x, int y, int width, int height, std::uint8_t index)
{
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            image.setPixel(column, row, index);
    }
}

} // namespace

QImage AppIconImage()
{
    QImage image(kIconSize, kIconSize, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
    image.fill(kBlack);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const std::uint8_t index = CellAt(column, row);
            const int x = kOriginX + column * kPitch;
            const int y = kOriginY + row * kPitch;
            FillBox(image, x, y, kCell, kCell, index);
            // Cells of one piece join up; a black seam is left only between different pieces.
            if (column + 1 < kGridColumns && CellAt(column + 1, row) == index)
                FillBox(image, x + kCell, y, 1, kCell, index);
            if (row + 1 < kGridRows && CellAt(column, row + 1) == index)
                FillBox(image, x, y + kCell, kCell, 1, index);
            if (column + 1 < kGridColumns && row + 1 < kGridRows &&
                CellAt(column + 1, row) == index && CellAt(column, row + 1) == index &&
                CellAt(column + 1, row + 1) == index)
                FillBox(image, x + kCell, y + kCell, 1, 1, index);
        }
    }
    return image;
}

QIcon AppIcon()
{
    // Drawn once a process: every window and dialog sets it, the main window before its first
    // frame. Let go with the application, while pixmaps can still be freed.
    static QIcon* icon = nullptr;
    if (icon == nullptr) {
        icon = new QIcon(QPixmap::fromImage(AppIconImage()));
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

} // namespace ostrivan
