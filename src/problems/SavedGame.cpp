/*
 * Turns a saved game into one fixed-length record and back, and refuses a record whose fields do
 * not fit together. Encoding appends the fields in order and closes with a checksum over them; it
 * does not validate what it is given. Decoding tests length, mark and checksum first, reads the
 * fields in the same order, and last judges them as a whole against the board in use. A change to
 * the field order on one side has to be made on the other too.
 */
#include "problems/SavedGame.h"

#include "pieces/PieceInfo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

// The layout, little-endian throughout:
//   0  8 bytes   "OSTRPOS" and the format's version, 1
//   8  12 x 21   per piece 1..12: width, height, five cells (x, y) inside the box (one byte
//                each), flags (bit 0 on the board, bit 1 fixed), x and y as IEEE floats
// 260  12        the stacking, piece numbers back to front
// 272  6         problem: source (0 none, 1 level, 2 day), level (0..2), year (16 bits), month,
//                day
// 278  1         hinted (0 or 1)
// 279  1 + 4     clock: phase (0 waiting, 1 running, 2 stopped), milliseconds run
// 284  4         CRC-32 (the zlib polynomial) of the 284 bytes before it

namespace ostrivan {

namespace {

// The version byte is compared along with the letters, so a record of another version fails the
// first test in decoding.
constexpr std::array<std::uint8_t, 8> kMark = {'O', 'S', 'T', 'R', 'P', 'O', 'S', 1};
constexpr std::size_t kPieceBytes = 21;
constexpr std::size_t kSumAt = kSavedGameSize - 4;
// Beyond any window: a corner further out is not one the game made.
constexpr float kFarthest = 32768;

// No standard library offers a CRC, and the format needs a check that a truncation or a stray
// edit cannot pass; this is the common one, bit by bit, fast enough for 284 bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes)
{
    // Starting from all ones makes leading zero bytes count towards the sum.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        crc ^= b;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class Writer
{
public:
    // Keeps the low eight bits only: 257 would be stored as 1, so callers pass values from 0 to
    // 255.
    void byte(unsigned v) { m_bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v)
    {
        // Low byte first: 2024 is 0x07E8 and goes out as E8 07.
        byte(v & 0xFFu);
        byte((v >> 8) & 0xFFu);
    }
    void u32(std::uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            byte((v >> (8 * k)) & 0xFFu);
    }
    // Stores the bit pattern, not a rounded value, so a position comes back exactly; 1.0 is
    // 0x3F800000, written 00 00 80 3F.
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Mirrors Writer call for call. It does not check for the end of its bytes, so the length must be
// verified before the first read.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    unsigned byte() { return m_bytes[m_at++]; }
    unsigned u16()
    {
        // Read in a statement of its own because the operands of | have no fixed order of
        // evaluation; in one expression the two bytes could change places.
        const unsigned low = byte();
        return low | (byte() << 8);
    }
    std::uint32_t u32()
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<std::uint32_t>(byte()) << (8 * k);
        return v;
    }
    float f32() { return std::bit_cast<float>(u32()); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// The cells of a shape as a set in a 5 x 5 grid, so two orderings of the same cells compare
// equal.
std::uint32_t CellSet(const PieceShape& shape)
{
    // Cell (3, 2) sets bit (2 - 1) * 5 + (3 - 1) = 7. Coordinates must lie in 1..5, which
    // WellFormed establishes before it or OrientationOf calls this.
    std::uint32_t set = 0;
    for (const CellPos& c : shape.cells)
        set |= 1u << ((c.y - 1) * 5 + (c.x - 1));
    return set;
}

// The box must fit its cells tightly: a width of 3 with cells in columns 1 and 2 only gives maxX =
// 2 and is refused. The count of five bits at the end catches a cell listed twice, since
// duplicates share a bit.
bool WellFormed(const PieceShape& shape)
{
    if (shape.width < 1 || shape.width > 5 || shape.height < 1 || shape.height > 5)
        return false;
    int minX = 6, minY = 6, maxX = 0, maxY = 0;
    for (const CellPos& c : shape.cells) {
        if (c.x < 1 || c.x > shape.width || c.y < 1 || c.y > shape.height)
            return false;
        minX = std::min<int>(minX, c.x);
        minY = std::min<int>(minY, c.y);
        maxX = std::max<int>(maxX, c.x);
        maxY = std::max<int>(maxY, c.y);
    }
    return minX == 1 && minY == 1 && maxX == shape.width && maxY == shape.height &&
           std::popcount(CellSet(shape)) == 5;
}

// Whether the shape is one of piece n's eight orientations.
bool OrientationOf(const PieceShape& shape, int n)
{
    PieceShape turned = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
    // Steps 0 to 3 try the four turns; the mirror after step 3 moves to the other family, whose
    // four turns are steps 4 to 7. Symmetric pieces meet the same cells more than once, which does
    // no harm.
    for (int k = 0; k < 8; ++k) {
        if (turned.width == shape.width && turned.height == shape.height &&
            CellSet(turned) == CellSet(shape))
            return true;
        turned = k == 3 ? turned.mirrored() : turned.rotatedLeft();
    }
    return false;
}

bool WholeNumber(float v)
{
    // The finite test is needed besides the comparison, because an infinity equals its own
    // truncation.
    return std::isfinite(v) && std::trunc(v) == v;
}

// The first pass checks each piece alone, so that the second can convert positions to int and
// index the board with values already known to be in range.
bool Consistent(const SavedGame& game, const BoardShape& board)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        const SavedPiece& piece = game.pieces[static_cast<std::size_t>(n - 1)];
        if (!WellFormed(piece.shape) || !OrientationOf(piece.shape, n))
            return false;
        if (piece.onBoard) {
            // The far edge is the start plus the size less one: a piece 3 wide at column 4 ends at
            // column 6, which must not exceed the board's columns.
            if (!WholeNumber(piece.x) || !WholeNumber(piece.y) || piece.x < 1 || piece.y < 1 ||
                piece.x + static_cast<float>(piece.shape.width) - 1 >
                    static_cast<float>(board.columns()) ||
                piece.y + static_cast<float>(piece.shape.height) - 1 >
                    static_cast<float>(board.rows()))
                return false;
        } else if (piece.fixed || !std::isfinite(piece.x) || !std::isfinite(piece.y) ||
                   std::abs(piece.x) > kFarthest || std::abs(piece.y) > kFarthest) {
            // A loose piece may lie at fractional or negative pixels, but it cannot be fixed.
            return false;
        }
        // Fixed pieces are the ones a problem laid, so without a problem there can be none.
        if (piece.fixed && game.problem.source == ProblemKind::Source::None)
            return false;
    }
    // Laid pieces never overlap, nor cover a blocked cell.
    CellArray cells(board);
    for (int n = 1; n <= kPieceCount; ++n) {
        const SavedPiece& piece = game.pieces[static_cast<std::size_t>(n - 1)];
        if (!piece.onBoard)
            continue;
        for (const CellPos& c : piece.shape.cells) {
            const int column = static_cast<int>(piece.x) + c.x - 1;
            const int row = static_cast<int>(piece.y) + c.y - 1;
            if (!board.isOpen(column, row))
                return false;
            // A cell holds 0 until a piece claims it, so a nonzero value here means two pieces
            // overlap.
            std::uint8_t& cell = cells[static_cast<std::size_t>(board.offset(column, row))];
            if (cell != 0)
                return false;
            cell = static_cast<std::uint8_t>(n);
        }
    }
    // There are as many entries as pieces, so valid numbers without a repeat are enough to prove
    // that every piece appears once.
    std::array<bool, kPieceCount> stacked{};
    for (const std::int16_t n : game.stacking) {
        if (!IsPieceNumber(n) || stacked[static_cast<std::size_t>(n - 1)])
            return false;
        stacked[static_cast<std::size_t>(n - 1)] = true;
    }
    // Fields that the source does not use must hold their default values, so stray data in them
    // refuses the game.
    switch (game.problem.source) {
    case ProblemKind::Source::None:
        if (game.problem != ProblemKind{} || game.hinted)
            return false;
        break;
    case ProblemKind::Source::Level:
        if (game.problem.date != CalendarDate{})
            return false;
        break;
    case ProblemKind::Source::Daily:
        if (!IsValidDate(game.problem.date) || game.problem.level != ProblemLevel::Normal)
            return false;
        break;
    }
    // The extra 999 admits the whole of the last second: a limit of 9 seconds would allow 9999
    // milliseconds. A clock still waiting cannot have run.
    if (game.clockElapsed < 0 || game.clockElapsed > Millis{kLongestSeconds} * 1000 + 999 ||
        (game.clockPhase == PlayClock::Phase::Waiting && game.clockElapsed != 0))
        return false;
    return true;
}

} // namespace

// Does not validate the game: cells that are not open on this board are skipped, and where pieces
// overlap the higher number remains. A game decoded for the same board has neither case.
CellArray SavedCells(const SavedGame& game, const BoardShape& board)
{
    CellArray cells(board);
    for (int n = 1; n <= kPieceCount; ++n) {
        const SavedPiece& piece = game.pieces[static_cast<std::size_t>(n - 1)];
        if (!piece.onBoard)
            continue;
        for (const CellPos& c : piece.shape.cells) {
            const int column = static_cast<int>(piece.x) + c.x - 1;
            const int row = static_cast<int>(piece.y) + c.y - 1;
            if (board.isOpen(column, row))
                cells[static_cast<std::size_t>(board.offset(column, row))] =
                    static_cast<std::uint8_t>(n);
        }
    }
    return cells;
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game)
{
    Writer out;
    for (const std::uint8_t b : kMark)
        out.byte(b);
    for (const SavedPiece& piece : game.pieces) {
        out.byte(static_cast<unsigned>(piece.shape.width));
        out.byte(static_cast<unsigned>(piece.shape.height));
        for (const CellPos& c : piece.shape.cells) {
            out.byte(static_cast<unsigned>(c.x));
            out.byte(static_cast<unsigned>(c.y));
        }
        // Bit 0 and bit 1 combine, so a fixed piece on the board is stored as 3.
        out.byte((piece.onBoard ? 1u : 0u) | (piece.fixed ? 2u : 0u));
        out.f32(piece.x);
        out.f32(piece.y);
    }
    for (const std::int16_t n : game.stacking)
        out.byte(static_cast<unsigned>(n));
    out.byte(static_cast<unsigned>(game.problem.source));
    out.byte(static_cast<unsigned>(game.problem.level));
    out.u16(static_cast<unsigned>(game.problem.date.year));
    out.byte(static_cast<unsigned>(game.problem.date.month));
    out.byte(static_cast<unsigned>(game.problem.date.day));
    out.byte(game.hinted ? 1u : 0u);
    out.byte(static_cast<unsigned>(game.clockPhase));
    out.u32(static_cast<std::uint32_t>(game.clockElapsed));
    // The sum is computed before u32 appends anything, so it covers the bytes written so far and
    // not itself.
    out.u32(Crc32(out.bytes()));
    // bytes() returns a reference to the member, so without the move the vector would be copied.
    return std::move(out.bytes());
}

std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes,
                                         const BoardShape& board)
{
    // The length comes first: it keeps the mark comparison and every later read inside the span.
    if (bytes.size() != kSavedGameSize || !std::equal(kMark.begin(), kMark.end(), bytes.begin()))
        return std::nullopt;
    Reader sum(bytes.subspan(kSumAt));
    if (sum.u32() != Crc32(bytes.first(kSumAt)))
        return std::nullopt;

    Reader in(bytes.subspan(kMark.size()));
    SavedGame game;
    for (SavedPiece& piece : game.pieces) {
        piece.shape.width = static_cast<std::int16_t>(in.byte());
        piece.shape.height = static_cast<std::int16_t>(in.byte());
        for (CellPos& c : piece.shape.cells) {
            c.x = static_cast<std::int16_t>(in.byte());
            c.y = static_cast<std::int16_t>(in.byte());
        }
        // Unknown flag bits are refused, not dropped, so an accepted record leaves no bit
        // unexplained.
        const unsigned flags = in.byte();
        if (flags > 3)
            return std::nullopt;
        piece.onBoard = (flags & 1u) != 0;
        piece.fixed = (flags & 2u) != 0;
        piece.x = in.f32();
        piece.y = in.f32();
    }
    for (std::int16_t& n : game.stacking)
        n = static_cast<std::int16_t>(in.byte());
    const unsigned source = in.byte();
    const unsigned level = in.byte();
    // Checked before the casts, so the enums hold only named values and the switch in Consistent,
    // which has no default, covers each source.
    if (source > 2 || level > 2)
        return std::nullopt;
    game.problem.source = static_cast<ProblemKind::Source>(source);
    game.problem.level = static_cast<ProblemLevel>(level);
    game.problem.date.year = static_cast<int>(in.u16());
    game.problem.date.month = static_cast<int>(in.byte());
    game.problem.date.day = static_cast<int>(in.byte());
    const unsigned hinted = in.byte();
    const unsigned phase = in.byte();
    if (hinted > 1 || phase > 2)
        return std::nullopt;
    game.hinted = hinted != 0;
    game.clockPhase = static_cast<PlayClock::Phase>(phase);
    game.clockElapsed = static_cast<Millis>(in.u32());
    // Needs the complete game, since its rules tie fields together, such as fixed pieces to the
    // problem's source.
    if (!Consistent(game, board))
        return std::nullopt;
    return game;
}

} // namespace ostrivan
