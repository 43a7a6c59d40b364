#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

#include "game/catalog/ColorText.h"
#include "tests/catalog/CatalogFixture.h"

using catalog_test::CatalogTest;
using catalog_test::Near;
using engine::Color;
using game::ColorText;
using game::ReadColorPieces;
using game::ReadColorText;

namespace {

// Comma as the decimal mark for C++ streams.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the whole process to a comma-decimal locale for one test: C++ streams always, the
// C library too where such a locale is installed.
class CommaLocale {
  public:
    CommaLocale() : saved_(std::locale()) {
        // The new locale owns the facet and deletes it with its last copy, so there is no delete
        // here.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        // A null name only asks for the current setting. It is copied at once because a later
        // setlocale call may overwrite the returned text.
        if (const char* c = std::setlocale(LC_NUMERIC, nullptr))
            savedC_ = c;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
    }
    ~CommaLocale() {
        // The order matters: setting a named global C++ locale also sets the C locale in all
        // categories, so LC_NUMERIC is put back last.
        std::locale::global(saved_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }

  private:
    std::locale saved_;
    std::string savedC_ = "C";
};

}  // namespace

TEST(ColorText, FormatsThreeDecimalsWithAFullStop) {
    struct Case {
        Color c;
        const char* text;
    };
    // 170 / 255 is about 0.6667 and rounds to 0.667; 0.0004 rounds down to 0.000 and 0.0005 up to
    // 0.001.
    const Case cases[] = {
        {{1, 1, 1, 1}, "RGBA(1.000, 1.000, 1.000, 1.000)"},
        {{0, 0, 0, 0}, "RGBA(0.000, 0.000, 0.000, 0.000)"},
        {{1, 0.83f, 0.34f, 170 / 255.0f}, "RGBA(1.000, 0.830, 0.340, 0.667)"},
        {{84 / 255.0f, 37 / 255.0f, 11 / 255.0f, 1}, "RGBA(0.329, 0.145, 0.043, 1.000)"},
        // Colours are never clamped.
        {{1.5f, -0.25f, 0.0004f, 0.0005f}, "RGBA(1.500, -0.250, 0.000, 0.001)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorText(c.c), c.text);
}

TEST(ColorText, EveryEightBitChannelSurvivesARoundTripInAnyLocale) {
    auto roundTrip = [](int k) {
        const float v = k / 255.0f;
        const std::string text = ColorText({v, v, v, v});
        std::optional<Color> back = ReadColorText(text);
        ASSERT_TRUE(back) << text;
        EXPECT_NEAR(back->r, v, 0.0005f) << text;
        EXPECT_EQ(ColorText(*back), text);
    };
    for (int k = 0; k <= 255; ++k)
        roundTrip(k);
    std::string plain = ColorText({0.5f, 0.25f, 1, 170 / 255.0f});
    CommaLocale comma;
    EXPECT_EQ(ColorText({0.5f, 0.25f, 1, 170 / 255.0f}), plain);
    EXPECT_EQ(plain, "RGBA(0.500, 0.250, 1.000, 0.667)");
    for (int k = 0; k <= 255; ++k)
        roundTrip(k);
}

TEST(ColorText, ReadingIsTolerantOfBlanksAndRejectsWhatIsNotAColour) {
    struct Case {
        const char* inside;
        std::optional<Color> color;
    };
    // A number has to fill its piece, and only the first four pieces count: 0,5, 0,25, 1,0, 1,0
    // splits into 0, 5, 0 and 25, while the rest is ignored.
    const Case cases[] = {
        {"0.500, 0.250, 1.000, 1.000", Color(0.5f, 0.25f, 1, 1)},
        {" 0.5 ,\t0.25,1 ,  1  ", Color(0.5f, 0.25f, 1, 1)},
        {"+0.5, 1e-1, 2, -1", Color(0.5f, 0.1f, 2, -1)},
        {"0.1, 0.2, 0.3, 0.4, junk, 9", Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {"1.5, 1.5, 1.5, 1.5", Color(1.5f, 1.5f, 1.5f, 1.5f)},
        {"0.500, 0.250, 1.000", std::nullopt},
        {"0.5, 0.25, , 1", std::nullopt},
        {"0,5, 0,25, 1,0, 1,0", Color(0, 5, 0, 25)},
        {"0.5, 0.25, 1.0, 1.0x", std::nullopt},
        {"0.5, nan, 1, 1", std::nullopt},
        {"0.5, inf, 1, 1", std::nullopt},
        {"0.5, 1e99, 1, 1", std::nullopt},
        {"++1, 0, 0, 0", std::nullopt},
        {"", std::nullopt},
    };
    CommaLocale comma;
    for (const Case& c : cases) {
        std::optional<Color> got = ReadColorPieces(c.inside);
        ASSERT_EQ(got.has_value(), c.color.has_value()) << c.inside;
        if (got) {
            EXPECT_TRUE(Near(*got, *c.color)) << c.inside;
        }
    }
    EXPECT_FALSE(ReadColorText("RGBA"));
    EXPECT_FALSE(ReadColorText("(1,2)"));
    EXPECT_TRUE(ReadColorText("RGBA(0.000, 0.000, 0.000, 1.000)"));
}

TEST_F(CatalogTest, ParseColorEndsTheStepOnThreePieces) {
    EXPECT_TRUE(Near(s->lists.ParseColor("0.500, 0.250, 1.000, 1.000"), {0.5f, 0.25f, 1, 1}));
    EXPECT_THROW(s->lists.ParseColor("0.500, 0.250, 1.000"), engine::ParseError);
    EXPECT_TRUE(Near(s->lists.prilagodiBoje(255, 0, 51, 170), {1, 0, 0.2f, 0.6667f}, 1e-4f));
}
