#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRun.h"
#include "OwnSystemShapeError.h"
#include "TestFiles.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::kShapeError;

const std::string kFixtures = GALOPEX_FIXTURES_DIR;

TEST(OwnSystemCli, WritesTheSystemTranslatedOntoTheBaseForecast) {
    const test::TempFolder folder{"own_system_cli"};
    const fs::path out = folder / "sistema.txt";
    test::CliResult r =
        test::runCli("own-system '" + kFixtures + "/ownsystem_system.txt' --base '" + kFixtures +
                     "/ownsystem_base.xml' --output '" + out.string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Apuestas cargadas : 4\nTipo Sistema cargado : 3-2-2-1-1-2 (3-2-2-2-1-1)\n");
    EXPECT_EQ(fileBytes(out), fileBytes(kFixtures + "/ownsystem_generated.txt"));
    fs::remove(out);

    // The forecast of summary_plain.xml has the shape 3-1-3-2-2-1.
    r = test::runCli("own-system '" + kFixtures + "/ownsystem_system.txt' --base '" + kFixtures +
                     "/summary_plain.xml' --output '" + out.string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, kShapeError + "\n");
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace galopex
