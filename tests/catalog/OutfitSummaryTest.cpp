/*
 * Checks the text summary of the outfit, where an empty slot reads "nije izabrano", and the change
 * of its background line once a camera is open.
 */
#include "engine/platform/standin/Recorders.h"
#include "tests/catalog/CatalogFixture.h"

using namespace catalog_test;

TEST_F(CatalogTest, TheOutfitSummaryNamesWhatIsWornAndTheBackground) {
    EXPECT_EQ(s->lists.ListAllItems(),
              "FRIZURA: frizura07_fin_sk, OCI: _oko01, SMINKA: sminka01\n"
              "MAJICA: majica12_fin_sk, PANTALONE: pantalone10_fin_sk, HALJINA: nije izabrano, "
              "OBUCA: obuca13_R_fin_sk\n"
              "NAOCARE: nije izabrano, NARUKVICA: nije izabrano, OGRLICA: nije izabrano, "
              "TASNA: nije izabrano\n"
              "POZADINA: Bg01");
    s->photos.KameraTex = engine::PatternCameras(1).Open("Camera 0", 2, 2, 30);
    s->photos.deviceName = "Test pattern";
    const std::string text = s->lists.ListAllItems();
    // Cuts from the last line break, so only the background line is compared: the camera's name
    // replaces "Bg01".
    EXPECT_EQ(text.substr(text.rfind('\n')), "\nPOZADINA: Test pattern");
}
