// The colour settings file when it cannot be had: its name taken by a directory, a data
// directory that is a regular file, a read-only directory or file, a full disk, any one call
// failing. Saving answers false and reading answers false or the colours saved before, with no
// message; the table in memory, a settings file saved earlier and whatever held the name stay
// as they were, and saving works again once the fault is gone.
//
// The faults are made in files held in memory, so every case runs whoever runs the tests; one
// full disk, a real tmpfs, checks the whole way down to the operating system.
#include "colours/ColourStore.h"
#include "support/MemoryFileSystem.h"
#include "support/TempDir.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Disk = test::MemoryFileSystem;

Colour Saved(int n)
{
    return RgbColour(10 * n, 255 - 10 * n, 7 * n);
}

Colour Changed(int n)
{
    return RgbColour(3 * n, 5 * n, 200 + n);
}

const fs::path s_dir = "/home/game";
const fs::path s_file = s_dir / kColourFileName;
const fs::path s_aside = fs::path(s_file) += ".aside";

struct ColourFault
{
    const char* name;
    bool savedBefore;   // a settings file was saved before the fault
    bool stillReadable; // the file saved before still reads back while the fault stands
    std::function<void(Disk&)> make;
    std::function<void(Disk&)> undo;
};

std::ostream& operator<<(std::ostream& os, const ColourFault& f)
{
    return os << f.name;
}

void NameTaken(Disk& disk)
{
    if (const auto old = disk.contents(s_file))
        disk.put(s_aside, *old);
    disk.erase(s_file);
    disk.makeDirectory(s_file);
}
void NameFreed(Disk& disk)
{
    EXPECT_EQ(disk.kindOf(s_file), Disk::Kind::Directory);
    disk.erase(s_file);
    if (const auto old = disk.contents(s_aside))
        disk.put(s_file, *old);
    disk.erase(s_aside);
}
void DirIsFile(Disk& disk)
{
    NameTaken(disk);
    disk.erase(s_file);
    disk.erase(s_dir);
    disk.put(s_dir, Bytes{'x'});
}
void DirIsDir(Disk& disk)
{
    EXPECT_EQ(disk.contents(s_dir), Bytes{'x'});
    disk.erase(s_dir);
    disk.makeDirectory(s_dir);
    disk.makeDirectory(s_file);
    NameFreed(disk);
}

const ColourFault s_faults[] = {
    {"NameTakenByADirectory", false, false, NameTaken, NameFreed},
    {"NameTakenByADirectoryAfterASave", true, false, NameTaken, NameFreed},
    {"DataDirectoryIsARegularFile", true, false, DirIsFile, DirIsDir},
    {"ReadOnlyDirectory", false, false, [](Disk& d) { d.setReadOnly(s_dir, true); },
     [](Disk& d) { d.setReadOnly(s_dir, false); }},
    {"ReadOnlyDirectoryAfterASave", true, true, [](Disk& d) { d.setReadOnly(s_dir, true); },
     [](Disk& d) { d.setReadOnly(s_dir, false); }},
    {"ReadOnlyFile", true, true, [](Disk& d) { d.setReadOnly(s_file, true); },
     [](Disk& d) { d.setReadOnly(s_file, false); }},
    {"FullDisk", false, false, [](Disk& d) { d.fillAfter(0); }, [](Disk& d) { d.clearFaults(); }},
    {"FullDiskAfterASave", true, true, [](Disk& d) { d.fillAfter(20); },
     [](Disk& d) { d.clearFaults(); }},
};

class ColourFaultTest : public ::testing::TestWithParam<ColourFault>
{
protected:
    void SetUp() override
    {
        for (const char* dir : {"/", "/home", "/home/game"})
            m_disk.makeDirectory(dir);
    }

    // Nothing beside the settings file: no half-written file, no leftover temporary one.
    void expectNoStrayNames()
    {
        for (const std::string& name : m_disk.names()) {
            EXPECT_TRUE(name == "/" || name == "/home" || name == s_dir.string() ||
                        name == s_file.string() || name == s_aside.string())
                << "stray file " << name;
        }
    }

    Disk m_disk;
};

TEST_P(ColourFaultTest, FailsSilentlyAndLosesNothing)
{
    const ColourFault& fault = GetParam();
    ColourStore store(s_file, &m_disk);
    store.ColorInit();
    Bytes savedBytes;
    if (fault.savedBefore) {
        for (int n = 1; n <= 12; ++n)
            store.setUsrColor(n, Saved(n));
        ASSERT_TRUE(store.SetUsrColor());
        savedBytes = *m_disk.contents(s_file);
        ASSERT_EQ(savedBytes.size(), 48u);
    }
    fault.make(m_disk);

    for (int n = 1; n <= 12; ++n)
        store.setUsrColor(n, Changed(n));
    EXPECT_FALSE(store.SetUsrColor());
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(store.UsrColor(n), Changed(n)) << "a failed save keeps the table";
    expectNoStrayNames();
    if (fault.stillReadable) {
        EXPECT_EQ(m_disk.contents(s_file), savedBytes);
    }

    // Reading back answers the colours saved before, or false with the table untouched.
    ColourStore reader(s_file, &m_disk);
    for (int n = 1; n <= 12; ++n)
        reader.setUsrColor(n, Changed(n));
    EXPECT_EQ(reader.GetUsrColor(), fault.stillReadable);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(reader.UsrColor(n), fault.stillReadable ? Saved(n) : Changed(n));
    ColourStore restarted(s_file, &m_disk);
    restarted.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(restarted.UsrColor(n), fault.stillReadable
                                             ? Saved(n)
                                             : kStandardColours[static_cast<std::size_t>(n - 1)]);
    }

    fault.undo(m_disk);
    if (fault.savedBefore) {
        EXPECT_EQ(m_disk.contents(s_file), savedBytes) << "the earlier save survives the fault";
    }
    EXPECT_TRUE(store.SetUsrColor());
    ColourStore afterwards(s_file, &m_disk);
    afterwards.ColorInit();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(afterwards.UsrColor(n), Changed(n));
}

INSTANTIATE_TEST_SUITE_P(Faults, ColourFaultTest, ::testing::ValuesIn(s_faults),
                         [](const auto& c) { return std::string(c.param.name); });

// Any one call of a save failing: the save answers false and the old file stays whole, or,
// when only the folder could not be synced, the new colours stand.
TEST(ColourFaults, AnyOneFailingCallKeepsAWholeFile)
{
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("call " + std::to_string(k));
        Disk disk;
        for (const char* dir : {"/", "/home", "/home/game"})
            disk.makeDirectory(dir);
        ColourStore store(s_file, &disk);
        store.ColorInit();
        for (int n = 1; n <= 12; ++n)
            store.setUsrColor(n, Saved(n));
        ASSERT_TRUE(store.SetUsrColor());
        const Bytes saved = *disk.contents(s_file);
        for (int n = 1; n <= 12; ++n)
            store.setUsrColor(n, Changed(n));
        disk.failAtCall(disk.calls() + k);
        const bool ok = store.SetUsrColor();
        const std::string failed = disk.callLog()[disk.callLog().size() - 5 + (ok ? k - 1 : 0)];
        ColourStore reader(s_file, &disk);
        ASSERT_TRUE(reader.GetUsrColor());
        EXPECT_EQ(reader.UsrColor(7), ok ? Changed(7) : Saved(7));
        EXPECT_EQ(ok, k == 5) << "only the folder's sync may fail unnoticed, not " << failed;
        if (!ok) {
            EXPECT_EQ(*disk.contents(s_file), saved);
        }
        EXPECT_EQ(disk.names().size(), 4u) << "no leftover beside the settings file";
    }
}

// The whole way down: a tmpfs that is really full (needs root to mount).
TEST(ColourRealFullDisk, KeepsTheFileSavedBefore)
{
    test::TempDir tmp;
    std::string whyNot;
    const fs::path dir = tmp.path() / "game";
    const std::unique_ptr<test::TinyDisk> disk = test::TinyDisk::Mount(dir, 64 * 1024, whyNot);
    if (!disk)
        GTEST_SKIP() << "no full disk to test with: " << whyNot;
    ColourStore store(dir / kColourFileName);
    store.ColorInit();
    for (int n = 1; n <= 12; ++n)
        store.setUsrColor(n, Saved(n));
    ASSERT_TRUE(store.SetUsrColor());
    const Bytes saved = test::ReadBytes(dir / kColourFileName);
    disk->Fill();
    for (int n = 1; n <= 12; ++n)
        store.setUsrColor(n, Changed(n));
    EXPECT_FALSE(store.SetUsrColor());
    EXPECT_EQ(test::ReadBytes(dir / kColourFileName), saved);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++names;
    EXPECT_EQ(names, 2u) << "the settings file and the filler only";
    disk->Empty();
    EXPECT_TRUE(store.SetUsrColor());
}

} // namespace
} // namespace ostrivan
