/*
 * Runs the plugin's path, file, settings, version and text helpers against a real directory. The
 * helpers are static and take relative paths, so the engine that the fixture builds is what ties
 * them to a data folder. The tests write through a helper and read back through another one or
 * through std::filesystem. What a helper reports instead of throwing is looked for in the log.
 */
#include <unistd.h>

#include <filesystem>

#include "Plugins/Ventrik/Foundation/VentrikExtensions_String.h"
#include "Plugins/Ventrik/Foundation/VentrikFileUtility.h"
#include "Plugins/Ventrik/Foundation/VentrikPathUtility.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "tests/support/EngineTest.h"

namespace testing {
namespace {

using namespace Kelmar;
using Files = VentrikFileUtility;
using Paths = VentrikPathUtility;
using Texts = VentrikExtensions_String;
using Names = std::vector<std::string>;

// These utilities work on the disk, so the data folder lies in a real, empty one.
class Foundation : public Test {
 protected:
  // The default initializer sets the path before the constructor's body makes the folder. The
  // process id keeps test processes that run at the same time apart; tests in one process share
  // the name, which works because each folder is removed before the next fixture is built.
  struct ScratchFolder : engine::MemoryFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() override { std::filesystem::remove_all(path); }
    std::string Location() const override { return path; }
    std::string path = TempDir() + "ventrik-" + std::to_string(getpid());
  };

  LogWatch log;
  engine::MemoryHost host;
  ScratchFolder data;
  // Declared last and so destroyed first: the engine is gone before the folder is deleted and
  // before the host and the log go.
  engine::Engine game{{.clock = host.clock,
                       .preferences = host.preferences,
                       .data = data,
                       .assets = host.assets,
                       .audio = host.audio,
                       .desktop = host.desktop,
                       .log = log.Sink()}};
};

TEST_F(Foundation, TakesPathsApart) {
  EXPECT_EQ(Paths::FixRelativePath("/a/b/"), "a/b");
  // Only one leading slash is taken off, so a second one stays.
  EXPECT_EQ(Paths::FixRelativePath("//a"), "/a");
  EXPECT_EQ(Paths::FixRelativePath("/"), "");
  // Parents come before their children, the order in which folders have to be created, and the
  // file's own name is left out.
  EXPECT_EQ(Paths::GetDirectoriesOutOfPath("a/b/c.asset"), (Names{"a", "a/b"}));
  EXPECT_EQ(Paths::GetPathDirectoryName("a/b/c/"), "c");
  // The dot in the folder's name is not taken for an extension, and the slash at the end is
  // ignored.
  EXPECT_EQ(Paths::GetExtension("a.b/c.asset/"), ".asset");
}

TEST_F(Foundation, CopiesAFolderWhosePathsRepeatItsName) {
  // The folder's name comes back in its subfolder and inside the file's name. Replacing each "art"
  // by the target would give "out/copy/out/copy/cout/copy.txt", so only the leading part may be
  // exchanged.
  Files::WriteAllLines("art/art/cart.txt", {"one", "two"});
  Files::CreateDirectory("art/empty");
  Files::Write("out/copy/art/cart.txt", "stale");
  Files::CopyDirectory("art", "/out/copy/");
  EXPECT_EQ(Files::ReadAllLines("out/copy/art/cart.txt"), (Names{"one", "two"}));
  EXPECT_EQ(Files::GetDirectories("out/copy"),
            (Names{data.path + "/out/copy/art", data.path + "/out/copy/empty"}));

  // The target lies inside the source. The copy must not take in the folder it is making, or it
  // would nest into inner/inner.
  Files::CopyDirectory("art", "art/inner");
  EXPECT_TRUE(Files::IsFileExists("art/inner/art/cart.txt"));
  EXPECT_FALSE(Files::IsDirectoryExists("art/inner/inner"));

  // Copying a file onto itself must not empty it: the next copy is taken from it, and its text is
  // compared at the end.
  Files::CopyFile("art/art/cart.txt", "art/art/cart.txt");
  Files::CopyFile("art/art/cart.txt", "new/file");
  Files::DeleteDirectory("art");
  EXPECT_EQ(Files::Read("art/art/cart.txt"), "");
  EXPECT_EQ(Files::Read("new/file"), "one\ntwo\n");
}

TEST_F(Foundation, TheDefaultSettingsLeaveNothingOnTheDisk) {
  EXPECT_EQ(VentrikSettings::FormattedVersion(), "2020.0.0");
  EXPECT_TRUE(VentrikSettings::UpdateVersion("1.2"));
  // True means that the version changed, so the same value a second time gives false.
  EXPECT_FALSE(VentrikSettings::UpdateVersion("1.2"));
  EXPECT_TRUE(std::filesystem::is_empty(data.path));
  EXPECT_TRUE(log.Saw("not among the assets"));
}

TEST_F(Foundation, VersionsAreKeptInTheirFile) {
  Files::Write("plugin/pluginVersion.json", R"({"MajorVersion":3,"MinorVersion":0})");
  // This handler is gone after the call, so the next one can know of 3b1 only from the file.
  PluginVersionHandler("plugin/").UpgrageMinorVersion();
  PluginVersionHandler handler("plugin/");
  EXPECT_EQ(handler.GetVersion(), "3b1");
  handler.UpgrageMajorVersionIfNeed();
  // The first call turns 3b1 into 4. The second finds no minor version left and changes nothing.
  handler.UpgrageMajorVersionIfNeed();
  EXPECT_EQ(PluginVersionHandler("plugin").GetVersion(), "4");

  Files::Write("plugin/pluginVersion.json", "{oops");
  EXPECT_EQ(PluginVersionHandler("plugin").GetVersion(), "0");
  EXPECT_TRUE(log.Saw("parse error"));
  EXPECT_TRUE(log.Saw("Failed to red from: plugin/pluginVersion.json JSON: {oops"));
}

TEST_F(Foundation, TextHelpersCountCharacters) {
  EXPECT_EQ(Texts::GetLast("abcdéf", 2), "éf");
  EXPECT_EQ(Texts::GetFirst("abc", 5), "abc");
  EXPECT_EQ(Texts::RemoveLast("abc", 4), "");
  // Positions count characters, and the search goes on behind a match: "aa" is found at 1 and "Aa"
  // at 3, while the overlapping "aA" at 2 is skipped. Counted in bytes, they would be 2 and 4, as
  // é takes two.
  EXPECT_EQ(Texts::AllIndexesOf("éaaAa", "aa", StringComparison::OrdinalIgnoreCase), (std::vector{1, 3}));
  EXPECT_THROW(Texts::AllIndexesOf("a", "", StringComparison::Ordinal), std::invalid_argument);
  EXPECT_EQ(Texts::FromBytes("", Texts::BytesFromBase64String("aGk=")), "hi");

  EXPECT_EQ(Texts::SafeStringFormat("{1} {0}", 1, "a"), "a 1");
  EXPECT_EQ(Texts::SafeStringFormat("{1}", 1), "{1}");
  EXPECT_TRUE(log.Saw("argument not found"));

  const Uri uri = Texts::CovertToURI("HTTPS://example.com:8/a/b?c=d#e?f");
  // The first # ends the query, so the question mark after it belongs to the fragment.
  EXPECT_EQ((Names{uri.scheme, uri.authority, uri.path, uri.query, uri.fragment}),
            (Names{"https", "example.com:8", "/a/b", "c=d", "e?f"}));
  EXPECT_THROW(Texts::CovertToURI("a/b:c"), std::invalid_argument);
}

}  // namespace
}  // namespace testing
