/*
 * Runs every listed input of each fuzz target through that target; an exception fails the test and
 * names the file.
 */
#include <gtest/gtest.h>

#include "platform/device/storage/DiskFolder.h"
#include "tools/fuzz/Targets.h"

namespace tools::fuzz {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Target's namespace.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

using FuzzInputsTest = testing::TestWithParam<Target>;

TEST_P(FuzzInputsTest, SeedsAndPastFindingsPass) {
  const device::DiskFolder inputs(FUZZ_INPUTS "/" + std::string(GetParam().name));
  const std::vector<std::string> files = inputs.List("");
  // Without this, a folder with no inputs would pass untested.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) EXPECT_NO_THROW(GetParam().run(inputs.Read(file).value())) << file;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputsTest, testing::ValuesIn(kTargets));

}  // namespace
}  // namespace tools::fuzz
