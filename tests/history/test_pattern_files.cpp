/*
 * Exercises the two history files together: fixed 60-byte pattern records in one, and 8-byte dates
 * in the other, entry n belonging to record n. Registration looks for the pattern in its four
 * forms among the stored records, and either names the first match or adds to both files. The
 * tests prepare raw bytes in a temporary directory, call the code, then compare the bytes, counts
 * and texts that result. Many cases concern files that are cut short, unopenable or of the wrong
 * kind, where the two files must stay in step.
 */
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "history/StoredRecords.h"
#include "support/FileSizeLimit.h"
#include "support/HistoryListing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using test::FileLst;
using test::HistoryListing;

using test::ReadBytes;
using test::Renumbered;
using test::Solution;
using test::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

constexpr double s_date = 36586.5; // 1 March 2000, 12:00:00

Bytes bytesOf(const Pattern& p)
{
    return Bytes(p.begin(), p.end());
}

// Lays the double out lowest byte first by shifting its bits, whatever the byte order of the
// machine. For s_date this gives 00 00 00 00 50 DD E1 40, the bytes the first registration is
// expected to write.
Bytes dateBytes(double date)
{
    const auto bits = std::bit_cast<std::uint64_t>(date);
    Bytes out(8);
    for (std::size_t i = 0; i < 8; ++i) {
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return out;
}

// The initializer list holds copies of the parts, so a result may be assigned back to a variable
// that was also one of them, as store does.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

class PatternFilesTest : public ::testing::Test
{
protected:
    std::filesystem::path rec() const { return m_files.recordFile(); }
    std::filesystem::path lst() const { return m_files.listFile(); }
    std::uintmax_t recSize() const { return std::filesystem::file_size(rec()); }
    std::uintmax_t lstSize() const { return std::filesystem::file_size(lst()); }

    // Stores the given records and one date per record, as registration would have.
    void store(const std::vector<Pattern>& records)
    {
        Bytes r;
        Bytes l;
        for (std::size_t i = 0; i < records.size(); ++i) {
            r = concat({r, bytesOf(records[i])});
            // Dates lie one day apart, so a date also tells which entry it came from: the second
            // reads 2 March 2000.
            l = concat({l, dateBytes(s_date + static_cast<double>(i))});
        }
        WriteBytes(rec(), r);
        WriteBytes(lst(), l);
    }

    // Must stay declared ahead of m_files, whose initializer takes the path from it. Members are
    // initialised in order of declaration.
    test::TempDir m_dir;
    HistoryFiles m_files{m_dir.path()};
};

TEST_F(PatternFilesTest, FirstRegistrationCreatesBothFiles)
{
    EXPECT_EQ(FileSave(m_files, Solution(), s_date), Registration::New(1));
    EXPECT_EQ(ReadBytes(rec()), bytesOf(Solution()));
    EXPECT_EQ(ReadBytes(lst()), (Bytes{0x00, 0x00, 0x00, 0x00, 0x50, 0xDD, 0xE1, 0x40}));

    const HistoryListing listing = FileLst(m_files);
    ASSERT_EQ(listing.lines.size(), 1u);
    EXPECT_EQ(listing.lines[0], "1   2000/03/01  12:00:00");
}

// Each new number must match both file sizes: after five registrations 5 * 60 = 300 and 5 * 8 = 40
// bytes. The coverage counts four arrangements to a pattern, hence 20 for five.
TEST_F(PatternFilesTest, KRegistrationsGrowTheFilesInStep)
{
    for (int k = 1; k <= 5; ++k) {
        const double when = OleDateFromParts({2000, 3, k, 9, 5, 0});
        EXPECT_EQ(FileSave(m_files, Renumbered(Solution(), k), when), Registration::New(k));
        EXPECT_EQ(recSize(), 60u * static_cast<unsigned>(k));
        EXPECT_EQ(lstSize(), 8u * static_cast<unsigned>(k));
    }
    for (int k = 1; k <= 5; ++k) {
        Pattern p{};
        ASSERT_TRUE(FileGet(m_files, k, p)) << k;
        EXPECT_EQ(p, Renumbered(Solution(), k));
    }
    const HistoryListing listing = FileLst(m_files);
    ASSERT_EQ(listing.lines.size(), 5u);
    EXPECT_EQ(listing.lines[4], "5   2000/03/05  09:05:00");
    EXPECT_EQ(listing.count, " 5");
    EXPECT_EQ(listing.coverage, "( 20/ 9356)");
}

struct DuplicateCase
{
    const char* name;
    Pattern (*form)(const Pattern&);
    PatternForm expected;
};

// Gives the unchanged pattern the same function type as the mirrors, so the Same case runs through
// the same table.
Pattern identity(const Pattern& p)
{
    return p;
}

class PatternFilesDuplicate : public PatternFilesTest,
                              public ::testing::WithParamInterface<DuplicateCase>
{
};

TEST_P(PatternFilesDuplicate, NamesTheFirstMatchingRecordAndWritesNothing)
{
    const Pattern second = Renumbered(Solution(), 3);
    // Record 3 repeats record 2, which registration never writes: the first match must win.
    store({Renumbered(Solution(), 7), second, second, Solution()});
    const Bytes recBefore = ReadBytes(rec());
    const Bytes lstBefore = ReadBytes(lst());

    // The date differs from the stored ones, so an entry written by mistake would show in the byte
    // comparison below.
    EXPECT_EQ(FileSave(m_files, GetParam().form(second), s_date + 9),
              Registration::Duplicate(2, GetParam().expected));
    EXPECT_EQ(ReadBytes(rec()), recBefore);
    EXPECT_EQ(ReadBytes(lst()), lstBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PatternFilesDuplicate,
    ::testing::Values(DuplicateCase{"Same", &identity, PatternForm::Same},
                      DuplicateCase{"MirrorLR", &PatternMirrorLR, PatternForm::MirrorLR},
                      DuplicateCase{"Rotate180", &PatternRotate180, PatternForm::Rotate180},
                      DuplicateCase{"MirrorUD", &PatternMirrorUD, PatternForm::MirrorUD}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PatternFilesTest, RegisteringTheSameBoardTwice)
{
    ASSERT_EQ(FileSave(m_files, Renumbered(Solution(), 1), s_date), Registration::New(1));
    ASSERT_EQ(FileSave(m_files, Solution(), s_date), Registration::New(2));
    EXPECT_EQ(FileSave(m_files, Solution(), s_date), Registration::Duplicate(2, PatternForm::Same));
    // Still two records of 60 bytes and two dates of 8: the refused third call added nothing.
    EXPECT_EQ(recSize(), 120u);
    EXPECT_EQ(lstSize(), 16u);
}

TEST_F(PatternFilesTest, DuplicateFoundAmongManyRecords)
{
    // A twelve-number cycle gives only eleven distinct renumberings, so pad with damaged ones.
    std::vector<Pattern> records;
    for (int i = 0; i < 2338; ++i) {
        Pattern p = Solution();
        // The pair of bytes is different for every i: 2337 gives 150 and 11. The first byte is at
        // least 13, a value that no complete pattern contains in any form, so the search has to
        // pass all the padding before it reaches record 2339.
        p[0] = static_cast<std::uint8_t>(i % 200 + 13);
        p[1] = static_cast<std::uint8_t>(i / 200);
        records.push_back(p);
    }
    records.push_back(Solution());
    store(records);
    EXPECT_EQ(FileSave(m_files, PatternMirrorUD(Solution()), s_date),
              Registration::Duplicate(2339, PatternForm::MirrorUD));
    // Registration goes on past 2339 records; only the coverage text has a ceiling.
    EXPECT_EQ(FileSave(m_files, Renumbered(Solution(), 2), s_date), Registration::New(2340));
    EXPECT_EQ(recSize(), 2340u * 60u);
}

struct FragmentCase
{
    const char* name;
    std::size_t recordFragment;
    std::size_t listFragment;
};

class PatternFilesFragment : public PatternFilesTest,
                             public ::testing::WithParamInterface<FragmentCase>
{
};

// A fragment is shorter than one entry and does not count as one. With 120 + 59 bytes in the
// record file, the new record still starts at offset 120 and covers the fragment, ending at 180.
// The list likewise goes from 16 + 7 bytes to 24. Appending at the end of the file instead would
// shift this and each later record off its place.
TEST_P(PatternFilesFragment, IsWrittenOverSoRecordsKeepTheirPlaces)
{
    store({Renumbered(Solution(), 1), Renumbered(Solution(), 2)});
    WriteBytes(rec(), concat({ReadBytes(rec()), Bytes(GetParam().recordFragment, 0xAB)}));
    WriteBytes(lst(), concat({ReadBytes(lst()), Bytes(GetParam().listFragment, 0xCD)}));

    EXPECT_EQ(FileSave(m_files, Solution(), s_date + 5), Registration::New(3));
    EXPECT_EQ(recSize(), 180u);
    EXPECT_EQ(lstSize(), 24u);
    Pattern p{};
    ASSERT_TRUE(FileGet(m_files, 3, p));
    EXPECT_EQ(p, Solution());
    const std::vector<double> dates = ReadListEntries(m_files);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[2], s_date + 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternFilesFragment,
                         ::testing::Values(FragmentCase{"RecordOnly", 17, 0},
                                           FragmentCase{"ListOnly", 0, 3},
                                           FragmentCase{"Both", 59, 7},
                                           FragmentCase{"OneByteEach", 1, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PatternFilesTest, FragmentsAreIgnoredByReads)
{
    store({Solution()});
    // 90 bytes hold one whole record and 12 bytes one whole date; the remainder is neither an
    // entry nor an error.
    WriteBytes(rec(), concat({ReadBytes(rec()), Bytes(30, 1)}));
    WriteBytes(lst(), concat({ReadBytes(lst()), Bytes(4, 0)}));
    Pattern p{};
    EXPECT_TRUE(FileGet(m_files, 1, p));
    EXPECT_FALSE(FileGet(m_files, 2, p));
    EXPECT_EQ(ReadListEntries(m_files).size(), 1u);
}

TEST_F(PatternFilesTest, UnopenableRecordFileWritesNothing)
{
    // A regular file where the directory should be: fails for root as well.
    const std::filesystem::path plain = m_dir.path() / "plain";
    WriteBytes(plain, {1, 2, 3});
    const HistoryFiles files{plain};
    // The failure names the record file, which shows the order in which problems are reported.
    EXPECT_EQ(FileSave(files, Solution(), s_date), Registration::Failed(plain / "Ostrivan.rec"));
    EXPECT_EQ(ReadBytes(plain), (Bytes{1, 2, 3}));
}

// A directory under the list file's name cannot be opened for writing. The record file must still
// be unchanged, so both files have to be open before the first byte goes to either; otherwise a
// record would be left without its date.
TEST_F(PatternFilesTest, UnopenableListFileWritesNothing)
{
    store({Renumbered(Solution(), 4)});
    const Bytes recBefore = ReadBytes(rec());
    std::filesystem::remove(lst());
    std::filesystem::create_directory(lst());

    EXPECT_EQ(FileSave(m_files, Solution(), s_date), Registration::Failed(lst()));
    EXPECT_EQ(ReadBytes(rec()), recBefore);
    EXPECT_TRUE(std::filesystem::is_directory(lst()));
}

TEST_F(PatternFilesTest, UnopenableListFileWithoutRecordFileLeavesItEmpty)
{
    std::filesystem::create_directory(lst());
    EXPECT_EQ(FileSave(m_files, Solution(), s_date), Registration::Failed(lst()));
    // The record file may have been created before the list file failed, so only its content is
    // ruled out, not its existence.
    EXPECT_FALSE(std::filesystem::exists(rec()) && recSize() != 0);
}

TEST_F(PatternFilesTest, FullDiskDuringTheRecordLeavesBothFilesAsTheyWere)
{
    store({Renumbered(Solution(), 1), Renumbered(Solution(), 2)});
    // Ten fragment bytes follow the two records, 130 bytes in all. A new record would start at 120
    // and overwrite them, so undoing the failed write means putting these bytes back, not merely
    // cutting the file to its whole records.
    WriteBytes(rec(), concat({ReadBytes(rec()), Bytes{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}));
    const Bytes recBefore = ReadBytes(rec());
    const Bytes lstBefore = ReadBytes(lst());
    Registration message;
    {
        // Half the new record fits.
        const test::FileSizeLimit limit(150);
        message = FileSave(m_files, Solution(), s_date);
    }
    EXPECT_EQ(message, Registration::Failed(rec()));
    EXPECT_EQ(ReadBytes(rec()), recBefore);
    EXPECT_EQ(ReadBytes(lst()), lstBefore);
}

// Something other than a regular file under a file's name: a link to an endless device, or a
// FIFO nobody writes to. No read may wait on it or take more than it held when opened; it reads
// as an empty file, and registration names it as a file it cannot open.
struct NotAFile
{
    const char* name;
    bool list; // in the list file's place, else the record file's
    void (*make)(const std::filesystem::path& where);
};

class PatternFilesNotAFile : public PatternFilesTest, public ::testing::WithParamInterface<NotAFile>
{
};

TEST_P(PatternFilesNotAFile, ReadsAsEmptyAndIsNeverWrittenTo)
{
    store({Solution(), Renumbered(Solution(), 1)});
    const std::filesystem::path odd = GetParam().list ? lst() : rec();
    const std::filesystem::path other = GetParam().list ? rec() : lst();
    const Bytes otherBefore = ReadBytes(other);
    // The name has to be free first: neither create_symlink nor mkfifo replaces an existing file.
    std::filesystem::remove(odd);
    GetParam().make(odd);

    Pattern p{};
    // Reading a pattern uses the record file alone, so it still succeeds when the list is the odd
    // one.
    EXPECT_EQ(FileGet(m_files, 1, p), GetParam().list);
    const HistoryListing listing = FileLst(m_files);
    // Without one of the two, nothing is registered.
    EXPECT_TRUE(listing.lines.empty());
    // A pattern counts as registered only with both a record and a date, so an empty reading of
    // either file brings the count to 0.
    EXPECT_EQ(RegisteredCount(m_files), 0);
    EXPECT_EQ(FileSave(m_files, Renumbered(Solution(), 2), s_date), Registration::Failed(odd));
    EXPECT_EQ(ReadBytes(other), otherBefore);
    // is_regular_file follows links, so this also shows that registration did not put a regular
    // file in place of the odd one.
    EXPECT_FALSE(std::filesystem::is_regular_file(odd));
}

void LinkToDevZero(const std::filesystem::path& where)
{
    std::filesystem::create_symlink("/dev/zero", where);
}

void Fifo(const std::filesystem::path& where)
{
    // In a helper this assertion returns from the helper only; the calling test carries on and is
    // still marked as failed. It also requires the function to return void.
    ASSERT_EQ(::mkfifo(where.c_str(), 0666), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternFilesNotAFile,
                         ::testing::Values(NotAFile{"ListLinkedToDevZero", true, &LinkToDevZero},
                                           NotAFile{"ListIsAFifo", true, &Fifo},
                                           NotAFile{"RecordLinkedToDevZero", false, &LinkToDevZero},
                                           NotAFile{"RecordIsAFifo", false, &Fifo}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PatternFilesTest, ListReadStopsAtTheSizeItHadWhenOpened)
{
    // A link to a regular file is followed as before: only the kind of file matters.
    const std::filesystem::path elsewhere = m_dir.path() / "elsewhere.lst";
    WriteBytes(elsewhere, concat({dateBytes(s_date), dateBytes(s_date + 1)}));
    std::filesystem::create_symlink(elsewhere, lst());
    EXPECT_EQ(ReadListEntries(m_files), (std::vector<double>{s_date, s_date + 1}));
    // The first argument after the files is an index from 0, the second the most entries wanted.
    // Asking for five from index 1 of two gives one; a start at or before the ends, 2 or -1, gives
    // none.
    EXPECT_EQ(ReadListEntries(m_files, 1, 5), (std::vector<double>{s_date + 1}));
    EXPECT_TRUE(ReadListEntries(m_files, 2, 5).empty());
    EXPECT_TRUE(ReadListEntries(m_files, -1, 5).empty());
}

// The figure is four times the entries, held at 9356. Entry 2339 reaches it exactly, since 4 *
// 2339 = 9356. For 536870912 entries the product is 2147483648, one more than a signed 32-bit
// integer holds.
TEST(CoverageText, NeverClaimsMoreArrangementsThanThereAre)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "( 0/ 9356)"},
        {5, "( 20/ 9356)"},
        {2339, "( 9356/ 9356)"},
        {2340, "( 9356/ 9356)"},
        // What a hostile list of four gigabytes claims.
        {536870912, "( 9356/ 9356)"},
        {std::numeric_limits<std::int64_t>::max() / 8, "( 9356/ 9356)"},
    };
    for (const auto& [entries, text] : cases)
        EXPECT_EQ(CoverageText(entries), text) << entries;
}

// The gallery's count of different patterns: a pattern and its mirror images and half turn are
// one, and only registered records count.
TEST_F(PatternFilesTest, DistinctPatternsCountEachPatternsFormsOnce)
{
    const Pattern a = Solution();
    const Pattern b = Renumbered(Solution(), 3);
    EXPECT_EQ(DistinctPatternCount(m_files), 0);
    store({a, b});
    EXPECT_EQ(DistinctPatternCount(m_files), 2);
    // Written by something else than registration: a's forms stored as well.
    store({a, PatternMirrorLR(a), b, PatternRotate180(a), PatternMirrorUD(b)});
    EXPECT_EQ(DistinctPatternCount(m_files), 2);
    // A record left without its entry is not registered.
    store({a});
    // The record file now holds two records against one date, so only the first is registered and
    // b must not be counted.
    WriteBytes(rec(), concat({bytesOf(a), bytesOf(b)}));
    EXPECT_EQ(DistinctPatternCount(m_files), 1);
    EXPECT_EQ(RegisteredCount(m_files), 1);
}

// Valid numbers run from 1 to the count of whole records, here 2. The extreme values are there
// because a byte offset worked out from them, at 60 bytes a record, would overflow 64 bits; the
// range has to be checked first.
TEST_F(PatternFilesTest, FileGetOutOfRange)
{
    store({Solution(), Renumbered(Solution(), 1)});
    // Differs from both stored records, so a partly or wrongly filled pattern cannot pass for an
    // untouched one.
    const Pattern marker = Renumbered(Solution(), 9);
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{3},
                                 std::int64_t{1} << 40, INT64_MAX, INT64_MIN}) {
        Pattern p = marker;
        EXPECT_FALSE(FileGet(m_files, n, p)) << n;
        EXPECT_EQ(p, marker) << "pattern must stay untouched for " << n;
    }
    Pattern p{};
    EXPECT_TRUE(FileGet(m_files, 2, p));
    EXPECT_EQ(p, Renumbered(Solution(), 1));
}

// Reading has a side effect: a missing record file is created, yet the call still answers false as
// there is no record 1.
TEST_F(PatternFilesTest, FileGetWithoutRecordFileCreatesItEmpty)
{
    Pattern p{};
    EXPECT_FALSE(FileGet(m_files, 1, p));
    EXPECT_TRUE(std::filesystem::is_regular_file(rec()));
    EXPECT_EQ(recSize(), 0u);
}

TEST_F(PatternFilesTest, FileGetOfADirectoryAnswersFalse)
{
    std::filesystem::create_directory(rec());
    Pattern p{};
    EXPECT_FALSE(FileGet(m_files, 1, p));
}

TEST_F(PatternFilesTest, DamagedRecordsAreUnreadable)
{
    struct Case
    {
        const char* name;
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"zero", 0, 0},
        {"thirteen", 30, 13},
        {"255", 59, 255},
        {"six cells of one piece", 1, 1},
        {"piece split in two", 9, 1},
    };
    // Each case changes one byte of record 2. The read must refuse it without touching the
    // caller's pattern, while record 1 stays readable: damage is judged record by record.
    for (const Case& c : cases) {
        Pattern damaged = Renumbered(Solution(), 2);
        damaged[c.offset] = c.value;
        store({Solution(), damaged});
        const Pattern marker = Renumbered(Solution(), 6);
        Pattern p = marker;
        EXPECT_FALSE(FileGet(m_files, 2, p)) << c.name;
        EXPECT_EQ(p, marker) << c.name;
        EXPECT_TRUE(FileGet(m_files, 1, p)) << c.name;
    }
}

// Byte counts that are no multiple of 8 check that the remainder is dropped: 20 bytes give 2
// entries, and 70000 * 8 + 5 give 70000.
TEST_F(PatternFilesTest, ListReadingAndItsLabels)
{
    struct Case
    {
        std::size_t bytes;
        std::size_t entries;
        const char* count;
        const char* coverage;
    };
    const Case cases[] = {
        {0, 0, " 0", "( 0/ 9356)"},
        {7, 0, " 0", "( 0/ 9356)"},
        {20, 2, " 2", "( 8/ 9356)"},
        {40, 5, " 5", "( 20/ 9356)"},
        {2339 * 8, 2339, " 2339", "( 9356/ 9356)"},
        {70000 * 8 + 5, 70000, " 70000", "( 9356/ 9356)"},
    };
    for (const Case& c : cases) {
        Bytes list;
        list.reserve(c.bytes);
        for (std::size_t i = 0; i + 8 <= c.bytes; i += 8) {
            list = concat({list, dateBytes(s_date + static_cast<double>(i / 8))});
            // Nine real dates are enough, because only the second line's text is checked. Stopping
            // here avoids copying the growing list 70000 times; the resize below fills the rest
            // with zero bytes.
            if (list.size() > 64) {
                break;
            }
        }
        list.resize(c.bytes, 0);
        WriteBytes(lst(), list);
        // A record for each entry, so that every entry is a registered pattern.
        WriteBytes(rec(), Bytes(c.entries * kRecordSize, 1));
        const std::vector<double> entries = ReadListEntries(m_files);
        ASSERT_EQ(entries.size(), c.entries) << c.bytes;
        const HistoryListing listing = FileLst(m_files);
        EXPECT_EQ(listing.lines.size(), c.entries) << c.bytes;
        EXPECT_EQ(listing.count, c.count);
        EXPECT_EQ(listing.coverage, c.coverage);
        if (c.entries >= 2) {
            EXPECT_EQ(listing.lines[1], "2   2000/03/02  12:00:00");
        }
    }
}

// As with a missing record file, asking for the history creates the list file, empty.
TEST_F(PatternFilesTest, HistoryWithoutFilesLeavesAnEmptyListFile)
{
    const HistoryListing listing = FileLst(m_files);
    EXPECT_TRUE(listing.lines.empty());
    EXPECT_EQ(listing.count, " 0");
    EXPECT_EQ(listing.coverage, "( 0/ 9356)");
    ASSERT_TRUE(std::filesystem::is_regular_file(lst()));
    EXPECT_EQ(lstSize(), 0u);
}

// Neither a directory in the list's place nor a missing parent directory may surface as an error:
// the answer is a listing with no lines.
TEST_F(PatternFilesTest, UnreadableListGivesAnEmptyListSilently)
{
    std::filesystem::create_directory(lst());
    const HistoryListing listing = FileLst(m_files);
    EXPECT_TRUE(listing.lines.empty());
    EXPECT_EQ(listing.count, " 0");

    const HistoryFiles nowhere{m_dir.path() / "missing" / "deeper"};
    EXPECT_TRUE(FileLst(nowhere).lines.empty());
}

TEST_F(PatternFilesTest, ReadOnlyListIsStillRead)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: a read-only file opens for writing all the same";
    }
    store({Solution(), Renumbered(Solution(), 1)});
    std::filesystem::permissions(lst(), std::filesystem::perms::owner_read);
    // The reads can create a missing file, but they must not depend on write access to one that
    // exists.
    EXPECT_EQ(FileLst(m_files).lines.size(), 2u);
    Pattern p{};
    std::filesystem::permissions(rec(), std::filesystem::perms::owner_read);
    EXPECT_TRUE(FileGet(m_files, 2, p));
    // Registration needs both files writable and reports the one it cannot open.
    EXPECT_EQ(FileSave(m_files, Renumbered(Solution(), 5), s_date), Registration::Failed(rec()));
}

// A date that cannot be shown keeps its line. Dropping it would move later numbers away from their
// records: the valid date must still be number 4.
TEST_F(PatternFilesTest, InvalidDatesInTheListShowThePlaceholder)
{
    const Bytes list = concat({dateBytes(std::numeric_limits<double>::quiet_NaN()),
                               dateBytes(std::numeric_limits<double>::infinity()), dateBytes(1e300),
                               dateBytes(s_date)});
    WriteBytes(lst(), list);
    // Without four records the four dates would not count as registered, and the listing would be
    // shorter.
    WriteBytes(rec(), Bytes(4 * kRecordSize, 1));
    const HistoryListing listing = FileLst(m_files);
    ASSERT_EQ(listing.lines.size(), 4u);
    EXPECT_EQ(listing.lines[0], "1   ----/--/--  --:--:--");
    EXPECT_EQ(listing.lines[1], "2   ----/--/--  --:--:--");
    EXPECT_EQ(listing.lines[2], "3   ----/--/--  --:--:--");
    EXPECT_EQ(listing.lines[3], "4   2000/03/01  12:00:00");
}

} // namespace
} // namespace ostrivan
