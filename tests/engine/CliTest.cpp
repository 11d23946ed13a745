/*
 * Checks that the command line's help exits with status 0 and lists the calculate command.
 */
#include <gtest/gtest.h>

#include "CliRun.h"

namespace galopex {
namespace {

using test::runCli;

TEST(Cli, HelpListsTheCalculateCommand) {
    test::CliResult r = runCli("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("calculate BASE.xml"), std::string::npos);
}

}  // namespace
}  // namespace galopex
