// The settings reader: arbitrary bytes as the settings file, then one value stored over it.
#include "FuzzSupport.h"

#include "files/SettingsText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace ostrivan;

namespace {

constexpr std::array<const char*, 5> kKeys = {
    "Options/ShowSolutionCount", "Options/KeepPiecesInside", "Language", "A/B", "Options/Name"};
constexpr std::array<const char*, 4> kValues = {"true", "false", " two words ",
                                                "quote\" slash\\ line\n end"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFolder folder;
    const std::filesystem::path file = folder.path / "Ostrivan.ini";
    const std::vector<std::uint8_t> old(data, data + size);
    folder.disk.put(file, old);

    const SettingsText read = ReadSettingsFile(folder.disk, file);
    const SettingsText parsed =
        SettingsText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // The file layer hands the reader exactly the file, and reading changes nothing.
    FUZZ_CHECK(read.text() == parsed.text());
    FUZZ_CHECK(folder.read(file) == old);
    const bool refused = size > 0 && parsed.text().empty();
    // Whatever was accepted is kept line for line (a missing last newline apart).
    if (!refused && size > 0) {
        std::string text(reinterpret_cast<const char*>(data), size);
        if (text.back() != '\n')
            text += '\n';
        FUZZ_CHECK(parsed.text() == text);
    }

    std::array<std::optional<std::string>, kKeys.size()> before{};
    for (std::size_t k = 0; k < kKeys.size(); ++k)
        before[k] = read.value(kKeys[k]);

    const std::size_t key = size > 0 ? data[0] % kKeys.size() : 0;
    const std::size_t value = size > 1 ? data[1] % kValues.size() : 0;
    FUZZ_CHECK(StoreSetting(folder.disk, file, kKeys[key], kValues[value]));
    FUZZ_CHECK(folder.disk.names() ==
               (std::vector<std::string>{"/", folder.path.string(), file.string()}));

    // The stored value reads back; every other key keeps the value it had.
    const SettingsText after = ReadSettingsFile(folder.disk, file);
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        if (k == key)
            FUZZ_CHECK(after.value(kKeys[k]) == std::string(kValues[value]));
        else
            FUZZ_CHECK(after.value(kKeys[k]) == before[k]);
    }
    return 0;
}
