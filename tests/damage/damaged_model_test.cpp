// Damaged and hostile files on the bundled example model: exit status, standard error, where the
// listing stops, and no file but the listing and the comment file created or changed. Symbolic links
// in a shared model folder: the listing and the comment file are never written through one, and a
// file copied into the listing that links outside the model's directory is left out.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "support/model_builder.h"

using namespace orvant::testing;
namespace fs = std::filesystem;

namespace {

const std::string kAll = "1/1/1/1/1/1/1/1/1/1/1/1/0/0/";  // everything, group set 1
const std::string kC = kAll + "/1/";  // with a combination selection
const std::string kIndexMessage = "orvant-in: Load label too high - Check or reset CONFIG.INI for maximum\n";
const std::string kEln = "  Elem    Ins.t    Ins.d    Lin.t    Lin.d    Corr", kRule(105, '=');
const std::string kOver = "number 32768.000000 overflows 16 bits\n";
constexpr int kNodes = 31;  // the example's node count
using Damage = std::function<void(TestInstall&)>;

void Link(const std::string& target, const std::string& at) {
  fs::remove(at);
  ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
}

void CopyExample(TestInstall& i) {
  for (const auto& f : fs::directory_iterator(std::string(ORVANT_SOURCE_DIR) + "/examples/frame"))
    fs::copy_file(f.path(), i.modelDir + "/" + f.path().filename().string(), fs::copy_options::overwrite_existing);
}

// Every regular file under a directory (links followed) and its bytes; not RunBinary's "stderr.txt".
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  struct stat st;
  for (const auto& f : fs::recursive_directory_iterator(dir))
    if (f.is_regular_file() && f.path().filename() != "stderr.txt")
      files[f.path().string()] = ::stat(f.path().c_str(), &st) == 0 && (st.st_mode & S_IRUSR)
                                     ? ReadFileText(f.path().string()) : "(unreadable)";
  return files;
}

// Damages; a name starting with "." is a model file, any other a file of the data directory.
std::string PathOf(const TestInstall& i, const std::string& name) {
  return name[0] == '.' ? i.ModelFile(name) : i.dataDir + "/" + name;
}
Damage Remove(std::string name) { return [=](TestInstall& i) { fs::remove(PathOf(i, name)); }; }
Damage Text(std::string name, std::string text) { return [=](TestInstall& i) { WriteFile(PathOf(i, name), text); }; }
Damage Directory(std::string name) {
  return [=](TestInstall& i) { fs::remove(PathOf(i, name)), fs::create_directory(PathOf(i, name)); };
}
Damage Edit(std::string ext, std::function<void(std::string&)> edit) {
  return [=](TestInstall& i) { std::string b = ReadFileText(i.ModelFile(ext)); edit(b), i.WriteModelText(ext, b); };
}
Damage Append(std::string ext, std::string text) { return Edit(ext, [=](std::string& b) { b += text; }); }
Damage Cut(std::string ext, size_t keep) { return Edit(ext, [=](std::string& b) { b.resize(keep); }); }
// A 16-bit value at `offset`; a negative offset -p is node p of the first solid element in ".XEN".
Damage Put16(std::string ext, long offset, int value) {
  return Edit(ext, [=](std::string& b) {
    size_t at = 0;
    if (offset < 0)
      while (at + 2 <= b.size() && b[at] == 0 && b[at + 1] == 0) at += 2;
    at = offset < 0 ? at + 2 + 2 * size_t(-offset - 1) : size_t(offset);
    b[at] = char(value & 0xFF), b[at + 1] = char((value >> 8) & 0xFF);
  });
}
std::string Size(std::vector<std::string> v) {  // ".XSZ" values 7..13 and 20
  return "\"ORVANT\",\"FRAME\",\"d\",\"u\",\"01/01/2026\",\"10:00:00\"," + v[0] + "," + v[1] + "," + v[2] + "," +
         v[3] + "," + v[4] + "," + v[5] + "," + v[6] + ",,,\"a\",\"c\",\"j\",," + v[7] + "\r\n";
}
std::string Config(const std::string& capacity, const std::string& maxLabel) {
  return "\"Load items\"," + capacity + "\r\n\"a\",0\r\n\"b\",0\r\n\"c\",0\r\n\"d\",0\r\n\"Max\"," + maxLabel + "\r\n";
}
std::string Times(const std::string& line, int n) { return n > 0 ? line + Times(line, n - 1) : ""; }

// Status 1: the reference listing up to `last` (cut short by the failure); 0: listed to the end (with `same`
// as the undamaged model); 2: no listing. In `err` "{M}" is the model path, "{D}" the data directory, "{R}" the
// installation's root.
struct Case {
  std::string what;
  Damage damage;
  int status;
  std::string err = "", last = "", args = kAll;
  bool same = false;
};

std::vector<std::string> Lines(const TestInstall& i) {  // date, time and directory masked
  std::string text = MaskDateTime(i.Listing());
  for (size_t at; (at = text.find(i.root.path)) != std::string::npos;) text.replace(at, i.root.path.size(), "ROOT");
  return ListingLines(text);
}

const std::vector<std::string>& Reference() {
  static const auto lines = [] { TestInstall i; CopyExample(i), RunInProcess(i, {kAll}); return Lines(i); }();
  return lines;
}

void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  TestInstall i;
  CopyExample(i);
  c.damage(i);
  const auto before = Snapshot(i.root.path);
  RunResult r = RunInProcess(i, c.args.empty() ? std::vector<std::string>{} : std::vector{c.args});
  std::string err = c.err;
  for (const auto& [key, value] : {std::pair{"{M}", i.ModelPath()}, {"{D}", i.dataDir}, {"{R}", i.root.path}})
    if (size_t at = err.find(key); at != std::string::npos) err.replace(at, 3, value);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.stderrText, err);
  const std::string listingPath = i.ModelFile(".MTM");
  const auto& ref = Reference();
  if (c.status == 2) {
    EXPECT_FALSE(fs::is_regular_file(listingPath));
  } else if (!fs::is_regular_file(listingPath)) {
    ADD_FAILURE() << "no listing";
  } else if (const auto lines = Lines(i); c.same) {
    EXPECT_TRUE(lines == ref) << "not the undamaged listing";
  } else if (c.status == 0) {  // listed to its end: the results set summary closes it
    auto at = std::find(lines.begin(), lines.end(), "*** R E S U L T S   S E T    S U M M A R Y  ***") - lines.begin();
    ASSERT_LE(at + 4, lines.size());
    EXPECT_EQ(lines[size_t(at) + 2], "SET No    Description");
    for (size_t k = size_t(at) + 4; k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(0, 1), " ") << lines[k];
  } else {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.last);
    ASSERT_LE(lines.size(), ref.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, ref.begin())) << "not the reference up to the stop";
  }
  auto after = Snapshot(i.root.path), expected = before;
  for (const std::string& written : {listingPath, i.ModelFile(".LCM")}) after.erase(written), expected.erase(written);
  EXPECT_TRUE(after == expected) << "a file other than the listing and the comment file changed";
}

// Dropping CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the effective set
// (restored afterwards) makes permissions count for root as well.
struct PermissionsCount {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{}, lowered[2]{};
  bool changed = ::geteuid() == 0 && ::syscall(SYS_capget, &header, saved) == 0 &&
                 (std::memcpy(lowered, saved, sizeof lowered),
                  lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH)),
                  ::syscall(SYS_capset, &header, lowered) == 0);
  ~PermissionsCount() { if (changed) ::syscall(SYS_capset, &header, saved); }
};

}  // namespace

TEST(DamagedModel, MissingEmptyOrDirectoryFiles) {
  for (const char* ext : {".XSZ", ".XYZ", ".XZY", ".XEC", ".XEN", ".XEL", ".XE1"})
    Check({ext, Remove(ext), 2, std::string("orvant-in: cannot open {M}") + ext + "\n"});
  Check({"no BATCH.NAM", Remove("BATCH.NAM"), 2, "orvant-in: cannot open {D}/BATCH.NAM\n"});
  Check({".XEN a directory", Directory(".XEN"), 2, "orvant-in: cannot open {M}.XEN\n"});
  Check({"BATCH.NAM a directory", Directory("BATCH.NAM"), 2, "orvant-in: cannot open {D}/BATCH.NAM\n"});
  Check({"empty .XSZ", Text(".XSZ", ""), 2, "orvant-in: input past end of file {M}.XSZ\n"});
  Check({"empty BATCH.NAM", Text("BATCH.NAM", "\r\n"), 2, "orvant-in: input past end of file {D}\\BATCH.NAM\n"});
  Check({"empty config.ini", Text("config.ini", ""), 2, "orvant-in: input past end of file {D}\\config.ini\n"});
  Check({".G1 ending in a triple", Append(".G1", "2,1\r\n"), 2, "orvant-in: input past end of file {M}.G1\n"});
  Check({".MTM a directory", Directory(".MTM"), 2, "orvant-in: cannot create {M}.MTM: Is a directory\n"});
  // Optional files missing or directories are skipped; empty binary and optional files hold no values.
  for (const char* ext : {".XCO", ".XEP", ".XPM", ".ELN", ".L1", ".#2", ".C1", ".G1", ".NSG", ".BG1", ".ECI", ".WIN"})
    Check({ext, ext[1] == 'X' ? Directory(ext) : Remove(ext), 0});
  for (const char* ext : {".XYZ", ".XEC", ".XCO", ".XEN", ".XE1", ".XEP", ".XPM", ".ELN", ".L2", ".NSS", ".PRI"})
    Check({ext, Text(ext, ""), 0});
  Check({"selected .C1", Remove(".C1"), 0, "", "", kC});
  // A combination or totals file without its values stops the listing quietly.
  Check({"empty .C1", Text(".C1", ""), 1});
  Check({"empty .#1", Text(".#1", ""), 1});
}

TEST(DamagedModel, BinaryFilesTruncatedReadAsZeros) {
  for (const char* ext : {".XYZ", ".XZY", ".XEC", ".XCO", ".XEN", ".XEL", ".XE1", ".XEP", ".XPM", ".NSG", ".BG1"}) {
    const size_t size = fs::file_size(std::string(ORVANT_SOURCE_DIR) + "/examples/frame/FRAME" + ext);
    for (size_t keep : {size_t{1}, size / 2 + 1, size - 1}) Check({ext + std::to_string(keep), Cut(ext, keep), 0});
  }
}

TEST(DamagedModel, LabelsAndCodesOutOfRange) {
  const std::string fault = "orvant-in: ";
  // Indices met while loading end the start-up with the failing index named.
  Check({"geometric code", Put16(".XEC", 14, 5), 2, fault + "GeometricPropertyTable index 5 outside 0..4\n"});
  Check({"taper code", Put16(".XEC", 22, -7), 2, fault + "GeometricPropertyTable index 7 outside 0..4\n"});
  Check({"ninth solid node", Put16(".XEN", -1, 9), 2, fault + "position index 9 outside 0..8\n"});
  Check({"negative IC count", Put16(".XCO", 0, -1), 2, fault + "IcConstantTable index -1 outside 0..-1\n"});
  Check({"negative group label", Append(".G1", "1,-1,2\r\n"), 2, "orvant-in: negative label -1 in {M}.G1\n"});
  // The group set is read beside the geometry: the geometry's failure still comes first.
  Check({"negative group label, no .XEN", [](TestInstall& i) { Append(".G1", "1,-1,2\r\n")(i), Remove(".XEN")(i); },
         2, "orvant-in: cannot open {M}.XEN\n"});
  Check({"selected case above MaxLoadLabel", Text(".C1", "1\r\n100,1\r\n\"x\"\r\n"), 2,
         fault + "SelectedLoadCases index 100 outside 0..99\n", "", kC});
  // Indices met while listing stop the listing with the message.
  Check({"element node", Put16(".XEC", 0, kNodes + 1), 1, kIndexMessage, "1-G1        1  "});
  Check({"restrained node", Put16(".XYZ", kNodes * 14, kNodes + 1), 1, kIndexMessage, ""});
  Check({"solid node", Put16(".XEN", -2, kNodes + 1), 1, kIndexMessage, "25-G3      1-8  4    3    180.0080.000   "});
  Check({"element line data element", Append(".ELN", "ME,26,1,2,3,4,5\r\n"), 1, kIndexMessage,
         kEln});
  // Load entities, group entries and case files beyond their limits are skipped.
  Check({"load entities", Append(".L1", "ND,32\r\nNF,0,1\r\nEP,26,1\r\nUDL,-1,5\r\nPUDL,9,1,5\r\nPUDL,1,4,5\r\n"), 0,
         "", "", kAll, true});
  Check({"group labels", Append(".G1", "2,32,1\r\n1,26,1\r\n3,3,1\r\n"), 0, "", "", kAll, true});
  Check({"case above MaxLoadLabel", Text(".L100", "LDESC x\r\nNF,1,1\r\n"), 0, "", "", kAll, true});
}

TEST(DamagedModel, CountsAtCapacityAndOneBeyond) {
  // 502 load items (config.ini's floor) + 2 per table.
  Check({"504 nodal loads", Append(".L1", Times("NF,1,1\r\n", 504)), 0});
  Check({"505 nodal loads", Append(".L1", Times("NF,1,1\r\n", 505)), 1, kIndexMessage, kRule});
  Check({"120 interpreted commands", Append(".L1", Times("ESTR,1,0.1\r\n", 120)), 0});
  Check({"capacity 32767", Text("config.ini", Config("32763", "99")), 0, "", "", kAll, true});
  Check({"capacity 32768", Text("config.ini", Config("32764", "99")), 1});
  Check({"MaxLoadLabel 32766", Text("config.ini", Config("0", "32766")), 0, "", "", kAll, true});
  Check({"MaxLoadLabel 32767", Text("config.ini", Config("0", "32767")), 1, "",
         " 4         Support settlement and foundation pressure                    ****       ****       ****"});
  // Model sizes at their limits with files that hold nothing (no pipework data, whose positions could not reach).
  auto emptyModel = [](std::string size) {
    return [size](TestInstall& i) {
      for (const char* ext : {".XYZ", ".XZY", ".XEC", ".XCO", ".XEN", ".XEL", ".XE1", ".XEP"})
        i.WriteModelText(ext, "");
      fs::remove(i.ModelFile(".XPM"));
      i.WriteModelText(".XSZ", size);
    };
  };
  Check({"model size maxima", emptyModel(Size({"32766", "0", "32767", "32766", "32767", "32767", "32767", "0"})), 0});
  Check({"elements and springs past 32767", emptyModel(Size({"32766", "1", "1", "1", "1", "1", "1", "0"})), 2,
         "orvant-in: 16-bit overflow: 32768\n"});
}

TEST(DamagedModel, SixteenBitOverflowInEveryNumericInput) {
  for (size_t v = 0; v < 8; ++v) {
    std::vector<std::string> values{"25", "2", "31", "10", "4", "3", "2", "0"};
    values[v] = "32768";
    Check({".XSZ value " + std::to_string(v), Text(".XSZ", Size(values)), 2, "orvant-in: {M}.XSZ: " + kOver});
  }
  Check({"config entry 1", Text("config.ini", Config("32766", "99")), 2, "orvant-in: 16-bit overflow: 32768\n"});
  Check({"config entry 6", Text("config.ini", Config("0", "32768")), 2, "orvant-in: {D}\\config.ini: " + kOver});
  for (int field : {1, 2, 7, 11, 13, 14}) {
    std::string args;
    for (int f = 1; f <= 14; ++f) args += (f == field ? "32768" : "1") + std::string("/");
    Check({"option field " + std::to_string(field), [](TestInstall&) {}, 2, "orvant-in: " + kOver, "", args});
  }
  Check({"in.CNT", Text("in.CNT", "\"\",1,1,1,1,0,1,1,1,1,1,0,\"\",32768,0,\"\",\"\"\r\n"), 2,
         "orvant-in: {D}\\in.CNT: " + kOver, "", ""});
  Check({"selection count", Text(".C1", "32768\r\n"), 2, "orvant-in: {M}.C1: " + kOver, "", kC});
  Check({"group set value", Append(".G1", "2,1,32768\r\n"), 2, "orvant-in: {M}.G1: " + kOver});
  // Inside the listing the overflow stops it quietly where the value is read.
  Check({"combination count", Text(".C1", "32768\r\n"), 1});
  Check({"combination case", Text(".C2", "1\r\n32768,1\r\n\"x\"\r\n"), 1, "",
         " 1         Ultimate: dead + imposed                                    0.000E+00 -2.548E+05  0.000E+00"});
  Check({"load case node", Append(".L1", "ND,32768\r\n"), 1, "", kRule});
  Check({"element line data", Append(".ELN", "ME,32768\r\n"), 1, "", kEln});
}

TEST(DamagedModel, ValuesOfTheWrongKind) {
  // A coordinate that is not a number cannot be listed: the listing stops quietly.
  Check({"NaN coordinate", [](TestInstall& i) { Put16(".XYZ", 2, 0)(i), Put16(".XYZ", 4, 0x7FC0)(i); },
         1, "", "1-G1        0 "});
  // Text in a numeric field reads as 0.
  Check({"config.ini", Text("config.ini", Config("many", "lots")), 0, "", "", kAll, true});
  Check({"load case fields", Append(".L1", "NF,abc,5\r\nND,x1,1\r\n"), 0, "", "", kAll, true});
  Check({"model size value", Edit(".XSZ", [](std::string& b) { b = b.substr(0, b.rfind("0\r\n")) + "metric\r\n"; }), 0,
         "", "", kAll, true});
  Check({"combination factor", Text(".C1", "2\r\n1,abc\r\n2,1.5\r\n\"Ultimate\"\r\n"), 0});
  Check({"option field", [](TestInstall&) {}, 0, "", "", "1/1/1/1/1/1/1/1/1/1/1/1/x/0/", true});
}

TEST(DamagedModel, UnreadableFiles) {
  PermissionsCount permissions;
  auto unreadable = [](std::string ext) {
    return [ext](TestInstall& i) {
      if (ext == ".LCM") i.WriteModelText(ext, "");
      fs::permissions(i.ModelFile(ext), fs::perms::none);
    };
  };
  TestInstall probe;
  CopyExample(probe);
  unreadable(".XYZ")(probe);
  if (std::ifstream(probe.ModelFile(".XYZ")).is_open()) GTEST_SKIP() << "files stay readable for this user";
  Check({".XYZ", unreadable(".XYZ"), 2, "orvant-in: cannot open {M}.XYZ\n"});
  Check({".L1", unreadable(".L1"), 1});
  Check({".ECI", unreadable(".ECI"), 1, "", "24-G2        0.050  120.000    0.003 1100.000    0.001"});
  Check({".LCM", unreadable(".LCM"), 1});
}

TEST(SharedFolder, ListingOrCommentFileThatIsALinkEndsTheStartUpAndNothingIsWritten) {
  // Someone's file elsewhere, a dangling link (the run would create "new" there), a file beside the model.
  const std::pair<std::string, std::string> cases[] = {
      {".MTM", "bashrc"}, {".LCM", "bashrc"}, {".MTM", "new"}, {".LCM", "new"}, {".MTM", "model:NOTES.TXT"}};
  for (const auto& [file, to] : cases) {
    SCOPED_TRACE(file + " -> " + to);
    TestInstall i;
    TempDir outside;
    CopyExample(i);
    WriteFile(i.modelDir + "/NOTES.TXT", "notes\r\n");
    const std::string target = to == "model:NOTES.TXT" ? i.modelDir + "/NOTES.TXT" : outside.path + "/" + to;
    if (to == "bashrc") WriteFile(target, "alias ll='ls -l'\n");
    Link(target, i.ModelFile(file));
    const auto before = Snapshot(outside.path), installBefore = Snapshot(i.root.path);
    RunResult r = RunBinary(ORVANT_BINARY, i, {kAll});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.stderrText, "orvant-in: not written: " + i.ModelFile(file) + " is a symbolic link\n");
    EXPECT_EQ(Snapshot(outside.path), before);  // byte-identical, nothing created (links followed)
    EXPECT_EQ(Snapshot(i.root.path), installBefore);
  }
}

TEST(SharedFolder, ModelDirectoryReachedThroughALinkInAnotherLetterCase) {
  // The model is reached through SHARED, a link in the installation's root; named as it is, the user chose it.
  auto through = [](std::string named) {
    return [named](TestInstall& i) {
      Link(i.modelDir, i.root.path + "/SHARED");
      WriteFile(i.dataDir + "/BATCH.NAM", "\"" + i.root.path + "/" + named + "/FRAME\"\r\n\"x\"\r\n\"" + i.modelDir + "\"\r\n");
    };
  };
  Check({"SHARED", through("SHARED"), 0});
  Check({"shared", through("shared"), 2,
         "orvant-in: not written: {R}/SHARED/FRAME.MTM lies behind a symbolic link named in another letter case\n"});
}

TEST(SharedFolder, CopiedFileLinkingOutsideIsListedAsIfAbsent) {
  // Check-run file, named files, found files (".WIN" is copied twice but warned of once), element line data,
  // and a found file whose name would break the warning's line.
  for (const std::string ext : {".UM1", ".dc1", ".ECI", ".WIN", ".BR1", ".ELN", ".UM\n\x1b[2J"}) {
    SCOPED_TRACE(ext);
    std::string shown = ext;
    for (char& c : shown) c = c == '\n' || c == '\x1b' ? '?' : c;
    TempDir outside;
    WriteFile(outside.path + "/id_rsa", "-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n");
    TestInstall linked, without;
    CopyExample(linked), CopyExample(without);
    Link(outside.path + "/id_rsa", linked.ModelFile(ext));
    fs::remove(without.ModelFile(ext));
    RunResult r = RunInProcess(linked, {kAll}), plain = RunInProcess(without, {kAll});
    EXPECT_EQ(r.status, plain.status);
    EXPECT_EQ(r.stderrText, plain.stderrText + "orvant-in: warning: " + linked.ModelFile(shown) +
                                " not copied: it links outside the model's directory\n");
    EXPECT_TRUE(Lines(linked) == Lines(without)) << "not the listing without the file";
  }
}

TEST(SharedFolder, CopiedFileLinkingInsideTheModelOrOriginDirectoryIsCopiedAsBefore) {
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
      std::vector<std::string> lines = Lines(i), want = Reference();
      if (toOrigin) {  // the title block names the origin directory
        auto line = std::find(want.begin(), want.end(), "Origin Directory:ROOT/jobs");
        ASSERT_NE(line, want.end());
        *line = "Origin Directory:ROOT/origin";
      }
      EXPECT_TRUE(lines == want) << "not the listing of the model without links";
    }
  }
}
