/*
 * Tests that saveBase writes a session's base to disk, and that a failed save leaves the file
 * system as it was. Each test gets its own temporary folder, an AppState and a Session built on
 * that state. saveBaseAs must change session.baseFileName and state.baseSaved only when the file
 * is really stored. The failing cases are a missing parent folder, a directory sitting at the
 * target path and a read-only folder. Each must return false, give a non-empty reason and keep
 * what was already there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SmallSession.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::fillSmallSession;
using test::kStamp;

class BaseSave : public ::testing::Test {
  protected:
    // A test may close the folder; it opens again so that it can be removed.
    void TearDown() override { ::chmod(folder_.path().c_str(), 0755); }
    // Members are built in declaration order, and session holds state, so state must be declared
    // before session.
    test::TempFolder folder_{"base_save"};
    AppState state;
    Session session{state};
};

TEST_F(BaseSave, StoresTheParsedTreeWithoutDeclaration) {
    fillSmallSession(session);
    std::string error;
    fs::path path = folder_ / "base.xml";
    ASSERT_TRUE(saveBase(session, path, error, kStamp)) << error;
    std::string stored = fileBytes(path);
    // rfind with position 0 is a prefix check: the file must begin directly with "<XML>", with
    // nothing written before it.
    EXPECT_EQ(stored.rfind("<XML>", 0), 0u);
    // The attributes expected here use double quotes, unlike the single quotes buildBaseText
    // emits, so the stored file is not that raw text.
    EXPECT_NE(stored.find("valoraciones=\"-05,00,"), std::string::npos);
    EXPECT_NE(stored.find("<Filtro nombre=\"GEMELAS\" activado=\"1\">"), std::string::npos);
}

TEST_F(BaseSave, SaveAsNamesTheBaseOnlyWhenStored) {
    state.baseSaved = false;
    std::string error;
    // The failing call comes first, so the name must still be the start-up value and baseSaved
    // still false afterwards.
    EXPECT_FALSE(saveBaseAs(session, folder_ / "falta" / "b.xml", "b.xml", error, kStamp));
    EXPECT_EQ(session.baseFileName, "Sin guardar.xml");
    EXPECT_FALSE(state.baseSaved);
    EXPECT_TRUE(saveBaseAs(session, folder_ / "b.xml", "b.xml", error, kStamp)) << error;
    EXPECT_EQ(session.baseFileName, "b.xml");
    EXPECT_TRUE(state.baseSaved);
}

TEST_F(BaseSave, MissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "falta" / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    // A failed save must not create the missing parent folder.
    EXPECT_FALSE(fs::exists(folder_ / "falta"));
}

TEST_F(BaseSave, FailedReplaceKeepsWhatWasThere) {
    // A folder in the way cannot be replaced by the new file.
    fs::create_directory(folder_ / "b.xml");
    std::ofstream(folder_ / "b.xml" / "dentro") << "antes";
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(folder_ / "b.xml" / "dentro"), "antes");
    // Exactly one entry, the blocking directory, is left, so no temporary or partial file stays
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(BaseSave, ReadOnlyFolderKeepsTheExistingFile) {
    // The superuser ignores permission bits, so the read-only setup would not make the save fail.
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    std::ofstream(folder_ / "b.xml") << "antes";
    ::chmod(folder_.path().c_str(), 0555);
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(folder_ / "b.xml"), "antes");
}

}  // namespace
}  // namespace galopex
