/*
 * Checks the conversion between a control's typed properties and the named settings it is stored
 * as. WriteProperties puts down only what differs from the defaults, and ReadProperties keeps the
 * default for whatever is absent or unreadable, so an empty map and a default control stand for
 * each other. PieceControlModel goes through the same cycle: settings go in at construction and
 * come back from save(). A table of cases then feeds ReadProperties one value at a time, of
 * another type than the property's or out of its range, and looks at the property that results.
 */
#include "piece_view/ControlProperties.h"
#include "piece_view/PieceControlModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ostrivan {
namespace {

TEST(ControlProperties, EmptySettingsGiveTheDefaults)
{
    const PieceControlModel model{StoredSettings{}};
    const ControlProperties& p = model.properties();
    EXPECT_TRUE(p.Enabled);
    EXPECT_EQ(p.CurrentX, 0);
    EXPECT_EQ(p.CurrentY, 0);
    EXPECT_EQ(p.BackColor, 0x8000000Fu);
    EXPECT_EQ(p.ForeColor, 0x80000012u);
    EXPECT_EQ(p.BackStyle, 0); // transparent
    EXPECT_EQ(p.BorderStyle, 0);
    EXPECT_TRUE(p.AutoRedraw);
    EXPECT_EQ(p.DrawMode, 13);
    EXPECT_EQ(p.DrawStyle, 0);
    EXPECT_EQ(p.DrawWidth, 1);
    EXPECT_EQ(p.FillColor, 0u);
    EXPECT_EQ(p.FillStyle, 1);
}

TEST(ControlProperties, SavingDefaultsStoresNothing)
{
    // Leaving defaults out works because loading an empty map gives the same values back. It also
    // means that changing a default changes each control saved without that setting.
    EXPECT_TRUE(PieceControlModel{}.save().empty());
    EXPECT_TRUE(WriteProperties(ControlProperties{}).empty());
}

TEST(ControlProperties, InstancesStoreTheirOwnSettings)
{
    const PieceControlModel preview{ColourPreviewSettings()};
    const StoredSettings saved = preview.save();
    // The preview differs from the defaults in BackColor and DrawWidth; BackStyle is still 0 and
    // so is not stored.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(ReadProperties(saved).BackColor, 0x00606060u);
    EXPECT_EQ(ReadProperties(saved).DrawWidth, 2);
    EXPECT_EQ(preview.properties().BackStyle, 0);

    const PieceControlModel piece{MainWindowPieceSettings()};
    const StoredSettings pieceSaved = piece.save();
    ASSERT_EQ(pieceSaved.size(), 1u);
    EXPECT_EQ(pieceSaved.count("BackColor"), 1u);
    EXPECT_EQ(piece.properties().BackColor, 0x00606060u);
    EXPECT_EQ(piece.properties().DrawWidth, 1);
}

TEST(ControlProperties, EveryPropertyRoundTrips)
{
    // Each of the 13 values differs from its default, or WriteProperties would skip it and the
    // count below would fall short. A new property needs a non-default value here and a higher
    // count.
    ControlProperties p;
    p.Enabled = false;
    p.CurrentX = 12.75f;
    p.CurrentY = -3.5f;
    p.BackColor = 0x00606060;
    p.ForeColor = 0x80000008;
    p.BackStyle = 1;
    p.BorderStyle = 1;
    p.AutoRedraw = false;
    p.DrawMode = 7;
    p.DrawStyle = 2;
    p.DrawWidth = 2;
    p.FillColor = 0x00FF00FF;
    p.FillStyle = 0;
    const StoredSettings stored = WriteProperties(p);
    EXPECT_EQ(stored.size(), 13u);
    EXPECT_EQ(ReadProperties(stored), p);
}

// Values of another type than the property's are converted on reading.
struct ConversionCase
{
    const char* name;
    StoredValue stored;
    std::function<bool(const ControlProperties&)> check;
};

class ControlPropertiesConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(ControlPropertiesConversion, ConvertsToThePropertysType)
{
    const ConversionCase& c = GetParam();
    // With a single setting given, a value that can't be converted shows up as the property's
    // default.
    const ControlProperties p = ReadProperties(StoredSettings{{c.name, c.stored}});
    EXPECT_TRUE(c.check(p)) << c.name;
}

using P = ControlProperties;
// As 32 bits, -2147483643 is 4294967296 - 2147483643 = 2147483653, or 0x80000005, and 6316128 is
// 0x606060. True becomes -1 in a numeric property, not 1, whether stored as a bool or as text.
// DrawWidth given "wide" must stay at 1, which shows that unreadable text does not count as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlPropertiesConversion,
    ::testing::Values(
        ConversionCase{"Enabled", std::int64_t{0}, [](const P& p) { return !p.Enabled; }},
        ConversionCase{"Enabled", std::string("False"), [](const P& p) { return !p.Enabled; }},
        ConversionCase{"Enabled", std::string("0"), [](const P& p) { return !p.Enabled; }},
        ConversionCase{"AutoRedraw", 0.0, [](const P& p) { return !p.AutoRedraw; }},
        ConversionCase{"AutoRedraw", std::int64_t{-1}, [](const P& p) { return p.AutoRedraw; }},
        ConversionCase{"CurrentX", std::int64_t{7}, [](const P& p) { return p.CurrentX == 7; }},
        ConversionCase{"CurrentY", std::string(" 2.25 "),
                       [](const P& p) { return p.CurrentY == 2.25f; }},
        ConversionCase{"CurrentX", true, [](const P& p) { return p.CurrentX == -1; }},
        // Colours stored signed or in the "&H" form are the same 32 bits.
        ConversionCase{"BackColor", std::int64_t{-2147483643},
                       [](const P& p) { return p.BackColor == 0x80000005u; }},
        ConversionCase{"BackColor", std::string("&H8000000F&"),
                       [](const P& p) { return p.BackColor == 0x8000000Fu; }},
        ConversionCase{"FillColor", 6316128.0, [](const P& p) { return p.FillColor == 0x606060u; }},
        ConversionCase{"ForeColor", std::string("255"),
                       [](const P& p) { return p.ForeColor == 255u; }},
        // Whole numbers: a half goes to the even neighbour, as the game rounds elsewhere.
        ConversionCase{"DrawWidth", 2.5, [](const P& p) { return p.DrawWidth == 2; }},
        ConversionCase{"DrawWidth", 3.5, [](const P& p) { return p.DrawWidth == 4; }},
        ConversionCase{"DrawMode", std::string("6"), [](const P& p) { return p.DrawMode == 6; }},
        ConversionCase{"FillStyle", true, [](const P& p) { return p.FillStyle == -1; }},
        ConversionCase{"BackStyle", std::string("True"),
                       [](const P& p) { return p.BackStyle == -1; }},
        // Beyond 16 bits the value stops at the limit instead of wrapping.
        ConversionCase{"DrawWidth", std::int64_t{100000},
                       [](const P& p) { return p.DrawWidth == 32767; }},
        ConversionCase{"BorderStyle", -1e9, [](const P& p) { return p.BorderStyle == -32768; }},
        // Text that is no number leaves the default.
        ConversionCase{"DrawWidth", std::string("wide"),
                       [](const P& p) { return p.DrawWidth == 1; }},
        ConversionCase{"BackColor", std::string(""),
                       [](const P& p) { return p.BackColor == 0x8000000Fu; }},
        ConversionCase{"Enabled", std::string("maybe"), [](const P& p) { return p.Enabled; }}));

TEST(ControlProperties, UnknownNamesAreIgnored)
{
    // Names must match exactly: "drawwidth" differs from DrawWidth in case alone and is still
    // passed over, without an error.
    const ControlProperties p =
        ReadProperties(StoredSettings{{"Colour", std::int64_t{5}}, {"drawwidth", std::int64_t{9}}});
    EXPECT_EQ(p, ControlProperties{});
}

} // namespace
} // namespace ostrivan
