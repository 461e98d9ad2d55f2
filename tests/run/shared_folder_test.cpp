// Symbolic links in a shared model folder: the listing and the comment file are never written through
// one, and a file copied into the listing that links outside the model's directory is left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "support/model_builder.h"

using namespace orvant::testing;
namespace fs = std::filesystem;

namespace {

const std::string kAll = "1/1/1/1/1/1/1/1/1/1/1/1/0/0/";  // everything, group set 1
const std::string kSecret = "-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n";

void CopyExample(TestInstall& i) {
  for (const auto& f : fs::directory_iterator(std::string(ORVANT_SOURCE_DIR) + "/examples/frame"))
    fs::copy_file(f.path(), i.modelDir + "/" + f.path().filename().string(), fs::copy_options::overwrite_existing);
}

void Link(const std::string& target, const std::string& at) {
  fs::remove(at);
  ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
}

// Every regular file under a directory (links followed) and its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& f : fs::recursive_directory_iterator(dir))
    if (f.is_regular_file()) files[f.path().string()] = ReadFileText(f.path().string());
  return files;
}

// The listing's lines with the run's date and time and the installation's directory masked.
std::vector<std::string> Lines(const TestInstall& i) {
  std::string text = MaskDateTime(i.Listing());
  for (size_t at; (at = text.find(i.root.path)) != std::string::npos;) text.replace(at, i.root.path.size(), "ROOT");
  return ListingLines(text);
}

}  // namespace

TEST(SharedFolder, ListingOrCommentFileThatIsALinkEndsTheStartUpAndNothingIsWritten) {
  struct Case {
    std::string file, target;  // target: under the outside directory, or "model:" + a name beside the model
    bool targetExists;
  };
  const Case cases[] = {
      {".MTM", "bashrc", true}, {".LCM", "bashrc", true},  // someone's file elsewhere
      {".MTM", "new", false}, {".LCM", "new", false},      // dangling: the run would create it there
      {".MTM", "model:NOTES.TXT", true},                    // a link is refused even inside the folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " -> " + c.target);
    TestInstall i;
    TempDir outside;
    CopyExample(i);
    WriteFile(i.modelDir + "/NOTES.TXT", "notes\r\n");
    const bool beside = c.target.rfind("model:", 0) == 0;
    const std::string target = beside ? i.modelDir + "/" + c.target.substr(6) : outside.path + "/" + c.target;
    if (c.targetExists && !beside) WriteFile(target, "alias ll='ls -l'\n");
    Link(target, i.ModelFile(c.file));
    const auto before = Snapshot(outside.path), installBefore = Snapshot(i.root.path);
    RunResult r = RunBinary(ORVANT_BINARY, i, {kAll});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.stderrText, "orvant-in: not written: " + i.ModelFile(c.file) + " is a symbolic link\n");
    EXPECT_EQ(Snapshot(outside.path), before);  // byte-identical, nothing created
    auto installAfter = Snapshot(i.root.path);
    installAfter.erase(i.root.path + "/stderr.txt");  // where RunBinary keeps the child's standard error
    EXPECT_EQ(installAfter, installBefore);
    EXPECT_TRUE(fs::is_symlink(i.ModelFile(c.file)));
    if (c.file != ".MTM") {
      EXPECT_FALSE(PathExists(i.ModelFile(".MTM")));
    }
  }
}

TEST(SharedFolder, ModelDirectoryReachedThroughALinkInAnotherLetterCase) {
  // The model sits elsewhere and is reached through SHARED, a link in the installation's root.
  for (const std::string named : {"SHARED", "shared"}) {
    SCOPED_TRACE(named);
    TestInstall i;
    CopyExample(i);
    Link(i.modelDir, i.root.path + "/SHARED");
    const std::string model = i.root.path + "/" + named + "/FRAME";
    WriteFile(i.dataDir + "/BATCH.NAM", "\"" + model + "\"\r\n\"x\"\r\n\"" + i.modelDir + "\"\r\n");
    RunResult r = RunInProcess(i, {kAll});
    if (named == "SHARED") {  // named as it is: the user chose the link
      EXPECT_EQ(r.status, 0) << r.stderrText;
      EXPECT_TRUE(PathExists(i.ModelFile(".MTM")));
    } else {
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.stderrText, "orvant-in: not written: " + i.root.path +
                                  "/SHARED/FRAME.MTM lies behind a symbolic link named in another letter case\n");
      EXPECT_FALSE(PathExists(i.ModelFile(".MTM")));
    }
  }
}

TEST(SharedFolder, CopiedFileLinkingOutsideIsListedAsIfAbsent) {
  // Check-run file, named files, found files (".WIN" is copied twice but warned of once), element line data,
  // and a found file whose name would break the warning's line.
  for (const std::string ext : {".UM1", ".dc1", ".ECI", ".WIN", ".BR1", ".ELN", ".UM\n\x1b[2J"}) {
    SCOPED_TRACE(ext);
    std::string shown = ext;
    for (char& c : shown) c = c == '\n' || c == '\x1b' ? '?' : c;
    TempDir outside;
    WriteFile(outside.path + "/id_rsa", kSecret);
    TestInstall linked, without;
    CopyExample(linked), CopyExample(without);
    Link(outside.path + "/id_rsa", linked.ModelFile(ext));
    fs::remove(without.ModelFile(ext));
    RunResult r = RunInProcess(linked, {kAll}), plain = RunInProcess(without, {kAll});
    EXPECT_EQ(r.status, plain.status);
    EXPECT_EQ(r.stderrText, plain.stderrText + "orvant-in: warning: " + linked.ModelFile(shown) +
                                " not copied: it links outside the model's directory\n");
    EXPECT_TRUE(Lines(linked) == Lines(without)) << "not the listing without the file";
    EXPECT_EQ(linked.Listing().find("PRIVATE KEY"), std::string::npos);
  }
}

TEST(SharedFolder, CopiedFileLinkingInsideTheModelOrOriginDirectoryIsCopiedAsBefore) {
  TestInstall plain;
  CopyExample(plain);
  ASSERT_EQ(RunInProcess(plain, {kAll}).status, 0);
  for (const std::string ext : {".UM1", ".dc1", ".ECI"}) {
    for (const bool toOrigin : {false, true}) {
      SCOPED_TRACE(ext + (toOrigin ? " and the origin directory" : " into a subdirectory"));
      TestInstall i;
      CopyExample(i);
      if (!toOrigin) {  // a relative link to the file's own bytes in a subdirectory of the model's
        fs::create_directories(i.modelDir + "/kept");
        fs::rename(i.ModelFile(ext), i.modelDir + "/kept/file" + ext);
        Link("kept/file" + ext, i.ModelFile(ext));
      } else {
        // Another origin directory (found files are read there, so it holds the model too); the file
        // read is a link into the other of the two directories.
        const std::string origin = i.root.path + "/origin";
        fs::copy(i.modelDir, origin);
        WriteFile(i.dataDir + "/BATCH.NAM", "\"" + i.ModelPath() + "\"\r\n\"x\"\r\n\"" + origin + "\"\r\n");
        const bool found = ext == ".UM1";  // found by a search, read under the origin directory
        const std::string read = (found ? origin : i.modelDir) + "/FRAME" + ext;
        Link((found ? i.modelDir : origin) + "/FRAME" + ext, read);
      }
      RunResult r = RunInProcess(i, {kAll});
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.stderrText, "");
      std::vector<std::string> lines = Lines(i), want = Lines(plain);
      if (toOrigin) {  // the title block names the origin directory
        auto line = std::find(want.begin(), want.end(), "Origin Directory:ROOT/jobs");
        ASSERT_NE(line, want.end());
        *line = "Origin Directory:ROOT/origin";
      }
      EXPECT_TRUE(lines == want) << "not the listing of the model without links";
    }
  }
}
