// The colour settings file when it cannot be had: its name taken by a directory, a data
// directory that is a regular file, a read-only directory, a full disk. Saving answers false
// and reading answers false or the colours saved before, with no message; the table in memory,
// a settings file saved earlier and whatever held the name stay as they were, and saving works
// again once the fault is gone.
#include "colours/ColourStore.h"
#include "support/TempDir.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

Colour Saved(int n)
{
    return RgbColour(10 * n, 255 - 10 * n, 7 * n);
}

Colour Changed(int n)
{
    return RgbColour(3 * n, 5 * n, 200 + n);
}

struct ColourFault
{
    const char* name;
    bool savedBefore;      // a settings file was saved before the fault
    bool needsPermissions; // root is not stopped by this one
    bool stillReadable;    // the file saved before still reads back while the fault stands
    bool mountsDisk;       // a full tmpfs
    std::function<void(const fs::path& dir)> make;
    std::function<void(const fs::path& dir)> undo;
};

std::ostream& operator<<(std::ostream& os, const ColourFault& f)
{
    return os << f.name;
}

void Aside(const fs::path& p)
{
    fs::rename(p, fs::path(p) += ".aside");
}

void Back(const fs::path& p)
{
    fs::rename(fs::path(p) += ".aside", p);
}

void ReadOnly(const fs::path& dir)
{
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
}

void Writable(const fs::path& dir)
{
    fs::permissions(dir, fs::perms::owner_all);
}

const auto s_nameTaken = [](const fs::path& dir) {
    if (fs::exists(dir / kColourFileName))
        Aside(dir / kColourFileName);
    fs::create_directory(dir / kColourFileName);
    test::WriteBytes(dir / kColourFileName / "kept", Bytes{42});
};
const auto s_nameFreed = [](const fs::path& dir) {
    EXPECT_EQ(test::ReadBytes(dir / kColourFileName / "kept"), Bytes{42});
    fs::remove_all(dir / kColourFileName);
    if (fs::exists(fs::path(dir / kColourFileName) += ".aside"))
        Back(dir / kColourFileName);
};
const auto s_dirIsFile = [](const fs::path& dir) {
    Aside(dir);
    test::WriteBytes(dir, Bytes{'x'});
};
const auto s_dirIsDir = [](const fs::path& dir) {
    EXPECT_EQ(test::ReadBytes(dir), Bytes{'x'});
    fs::remove(dir);
    Back(dir);
};
const auto s_nothing = [](const fs::path&) {};

const ColourFault s_faults[] = {
    {"NameTakenByADirectory", false, false, false, false, s_nameTaken, s_nameFreed},
    {"NameTakenByADirectoryAfterASave", true, false, false, false, s_nameTaken, s_nameFreed},
    {"DataDirectoryIsARegularFile", true, false, false, false, s_dirIsFile, s_dirIsDir},
    {"ReadOnlyDirectory", false, true, false, false, ReadOnly, Writable},
    {"ReadOnlyDirectoryAfterASave", true, true, true, false, ReadOnly, Writable},
    {"FullDisk", false, false, false, true, s_nothing, s_nothing},
    {"FullDiskAfterASave", true, false, true, true, s_nothing, s_nothing},
};

class ColourFaultTest : public ::testing::TestWithParam<ColourFault>
{
protected:
    fs::path dataDir() const { return m_tmp.path() / "game"; }
    fs::path file() const { return dataDir() / kColourFileName; }

    test::TempDir m_tmp;
    std::unique_ptr<test::TinyDisk> m_disk;
};

TEST_P(ColourFaultTest, FailsSilentlyAndLosesNothing)
{
    const ColourFault& fault = GetParam();
    if (fault.needsPermissions && ::geteuid() == 0) {
        GTEST_SKIP() << "running as root: directory permissions do not stop root (the directory "
                        "and regular-file variants cover root)";
    }
    if (fault.mountsDisk) {
        std::string whyNot;
        m_disk = test::TinyDisk::Mount(dataDir(), 64 * 1024, whyNot);
        if (!m_disk)
            GTEST_SKIP() << "no full disk to test with: " << whyNot;
    } else {
        fs::create_directories(dataDir());
    }

    ColourStore store(file());
    store.ColorInit();
    Bytes savedBytes;
    if (fault.savedBefore) {
        for (int n = 1; n <= 12; ++n)
            store.setUsrColor(n, Saved(n));
        ASSERT_TRUE(store.SetUsrColor());
        savedBytes = test::ReadBytes(file());
        ASSERT_EQ(savedBytes.size(), 48u);
    }
    fault.make(dataDir());
    if (m_disk)
        m_disk->Fill();

    for (int n = 1; n <= 12; ++n)
        store.setUsrColor(n, Changed(n));
    EXPECT_FALSE(store.SetUsrColor());
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(store.UsrColor(n), Changed(n)) << "a failed save keeps the table";
    // No half-written settings file and no leftover beside it.
    for (const auto& entry :
         fs::directory_iterator(fs::is_directory(dataDir()) ? dataDir() : m_tmp.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == kColourFileName || name == ".filler" || name == "game" ||
                    name.ends_with(".aside"))
            << "stray file " << name;
    }
    if (fault.stillReadable) {
        EXPECT_EQ(test::ReadBytes(file()), savedBytes);
    }

    // Reading back answers the colours saved before, or false with the table untouched.
    ColourStore reader(file());
    for (int n = 1; n <= 12; ++n)
        reader.setUsrColor(n, Changed(n));
    EXPECT_EQ(reader.GetUsrColor(), fault.stillReadable);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(reader.UsrColor(n), fault.stillReadable ? Saved(n) : Changed(n));
    ColourStore restarted(file());
    restarted.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(restarted.PieceColor(n), fault.stillReadable
                                               ? Saved(n)
                                               : kStandardColours[static_cast<std::size_t>(n - 1)]);
    }

    fault.undo(dataDir());
    if (m_disk)
        m_disk->Empty();
    if (fault.savedBefore) {
        EXPECT_EQ(test::ReadBytes(file()), savedBytes) << "the earlier save survives the fault";
    }
    EXPECT_TRUE(store.SetUsrColor());
    ColourStore afterwards(file());
    afterwards.ColorInit();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(afterwards.PieceColor(n), Changed(n));
}

INSTANTIATE_TEST_SUITE_P(Faults, ColourFaultTest, ::testing::ValuesIn(s_faults),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace ostrivan
