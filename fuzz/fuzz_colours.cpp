// The colour settings reader: arbitrary bytes as the settings file, then a save over it.
#include "FuzzSupport.h"

#include "colours/ColourStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

using namespace ostrivan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFolder folder;
    const std::filesystem::path file = folder.path / kColourFileName;
    folder.disk.put(file, {data, data + size});
    const std::vector<std::uint8_t> old(data, data + size);

    ColourStore store(file, &folder.disk);
    store.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        FUZZ_CHECK(store.StdColor(n) == kStandardColours[static_cast<std::size_t>(n - 1)]);
        const Colour expected = size == kColourFileSize
                                    ? static_cast<Colour>(static_cast<std::uint32_t>(
                                          fuzz::LittleEndian(data + 4 * (n - 1), 4)))
                                    : kStandardColours[static_cast<std::size_t>(n - 1)];
        FUZZ_CHECK(store.UsrColor(n) == expected);
        FUZZ_CHECK(store.UsrColor(n) == expected);
    }
    // Reading never changes the file, whatever its length.
    FUZZ_CHECK(folder.read(file) == old);

    // A second read over a table already filled leaves it alone when the file is refused.
    ColourStore other(file, &folder.disk);
    for (int n = 1; n <= 12; ++n) {
        other.setUsrColor(n, static_cast<Colour>(0x01020300 + n));
    }
    FUZZ_CHECK(other.GetUsrColor() == (size == kColourFileSize));
    for (int n = 1; n <= 12; ++n) {
        FUZZ_CHECK(other.UsrColor(n) == store.UsrColor(n) || size != kColourFileSize);
        FUZZ_CHECK(other.UsrColor(n) == static_cast<Colour>(0x01020300 + n) ||
                   size == kColourFileSize);
    }

    // Saving over whatever was there leaves exactly the 48 bytes of the table, and nothing else
    // beside them.
    FUZZ_CHECK(store.SetUsrColor());
    const std::vector<std::uint8_t> saved = folder.read(file);
    FUZZ_CHECK(saved.size() == static_cast<std::size_t>(kColourFileSize));
    for (int n = 1; n <= 12; ++n) {
        const auto v = static_cast<std::uint32_t>(store.UsrColor(n));
        FUZZ_CHECK(fuzz::LittleEndian(saved.data() + 4 * (n - 1), 4) == v);
    }
    FUZZ_CHECK(folder.disk.names() ==
               (std::vector<std::string>{"/", folder.path.string(), file.string()}));

    ColourStore reread(file, &folder.disk);
    reread.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        FUZZ_CHECK(reread.UsrColor(n) == store.UsrColor(n));
    }
    return 0;
}
