// Damaged and hostile files on the example model, one run per kind: exit status, standard error, where the
// listing stops, no file but the listing and the comment file created or changed; links in a shared folder.
#include <gtest/gtest.h>
#include <linux/capability.h>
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

// Damages; a name starting with "." is a model file, any other a file of the data directory.
std::string PathOf(const TestInstall& i, const std::string& name) { return name[0] == '.' ? i.ModelFile(name) : i.dataDir + "/" + name; }
Damage Both(Damage a, Damage b) { return [=](TestInstall& i) { a(i), b(i); }; }
Damage Remove(std::string name) { return [=](TestInstall& i) { fs::remove(PathOf(i, name)); }; }
Damage Text(std::string name, std::string text) { return [=](TestInstall& i) { WriteFile(PathOf(i, name), text); }; }
Damage Directory(std::string n) { return Both(Remove(n), [=](TestInstall& i) { fs::create_directory(PathOf(i, n)); }); }
Damage Edit(std::string ext, std::function<void(std::string&)> edit) {
  return [=](TestInstall& i) { std::string b = ReadFileText(i.ModelFile(ext)); edit(b), i.WriteModelText(ext, b); };
}
Damage Append(std::string ext, std::string text) { return Edit(ext, [=](std::string& b) { b += text; }); }
Damage Cut(std::string ext, size_t keep) { return Edit(ext, [=](std::string& b) { b.resize(keep); }); }
// A 16-bit value at `offset`; a negative offset -p is node p of the first solid element in ".XEN".
Damage Put16(std::string ext, long offset, int value) {
  return Edit(ext, [=](std::string& b) {
    size_t at = 0;
    while (offset < 0 && at + 2 <= b.size() && b[at] == 0 && b[at + 1] == 0) at += 2;
    at = offset < 0 ? at + 2 + 2 * size_t(-offset - 1) : size_t(offset);
    b[at] = char(value & 0xFF), b[at + 1] = char((value >> 8) & 0xFF);
  });
}
// The model file `ext` made a link to `target` under the installation's root (written first unless `text` is "").
Damage LinkTo(std::string ext, std::string target, std::string text) {
  return [=](TestInstall& i) {
    if (fs::create_directories(i.root.path + "/outside"); !text.empty()) WriteFile(i.root.path + "/" + target, text);
    Link(i.root.path + "/" + target, i.ModelFile(ext));
  };
}
// A relative link to the file's own bytes moved to a subdirectory.
Damage KeptAside(std::string ext) {
  return [=](TestInstall& i) {
    fs::create_directories(i.modelDir + "/kept"), fs::rename(i.ModelFile(ext), i.modelDir + "/kept/file" + ext);
    Link("kept/file" + ext, i.ModelFile(ext));
  };
}
// The model named through SHARED, a link to its folder in the installation's root, spelt `named`.
Damage Through(std::string named) {
  return [=](TestInstall& i) {
    Link(i.modelDir, i.root.path + "/SHARED");
    WriteFile(i.dataDir + "/BATCH.NAM", "\"" + i.root.path + "/" + named + "/FRAME\"\r\n\"x\"\r\n\"" + i.modelDir + "\"\r\n");
  };
}
Damage DirMode(fs::perms mode, bool root = false) { return [=](TestInstall& i) { fs::permissions(root ? i.root.path : i.modelDir, mode); }; }
std::string Size(const std::string& sizes) {  // ".XSZ" values 7..13
  return "\"ORVANT\",\"FRAME\",\"d\",\"u\",\"01/01/2026\",\"10:00:00\"," + sizes + ",,,\"a\",\"c\",\"j\",,0\r\n";
}
std::string Config(const std::string& capacity, const std::string& maxLabel) {
  return "\"Load items\"," + capacity + "\r\n\"a\",0\r\n\"b\",0\r\n\"c\",0\r\n\"d\",0\r\n\"Max\"," + maxLabel + "\r\n";
}
std::string Times(const std::string& line, int n) { return n > 0 ? line + Times(line, n - 1) : ""; }
// Every model file but the pipework data written empty, and this model size file.
Damage EmptyModel(std::string size) {
  return [size](TestInstall& i) {
    for (const char* ext : {".XYZ", ".XZY", ".XEC", ".XCO", ".XEN", ".XEL", ".XE1", ".XEP"}) i.WriteModelText(ext, "");
    fs::remove(i.ModelFile(".XPM")), i.WriteModelText(".XSZ", size);
  };
}

// Status 1: the reference listing up to `last` (cut short by the failure); 0: listed to the end (with `same`
// as the undamaged model; without any line `lacking`); 2: no listing. The comment file holds `comment`.
// In `err` "{M}" is the model path, "{D}" the data directory, "{R}" the installation's root.
struct Case {
  std::string what;
  Damage damage;
  int status;
  std::string err = "", last = "", args = kAll;
  bool same = false;
  std::string lacking = "", comment = "";
};

Case Same(std::string what, Damage damage) { return {what, damage, 0, "", "", kAll, true}; }  // as undamaged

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
  CopyExample(i), c.damage(i);
  const auto before = Snapshot(i.root.path);
  RunResult r = RunInProcess(i, c.args.empty() ? std::vector<std::string>{} : std::vector{c.args});
  std::string err = c.err;
  for (const auto& [key, value] : {std::pair{"{M}", i.ModelPath()}, {"{D}", i.dataDir}, {"{R}", i.root.path}})
    if (size_t at = err.find(key); at != std::string::npos) err.replace(at, 3, value);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.stderrText, err);
  const std::string listingPath = i.ModelFile(".MTM");
  const auto& ref = Reference();
  std::error_code ec;
  if (c.status == 2) {
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(listingPath, ec)));
  } else if (!fs::is_regular_file(listingPath)) {
    ADD_FAILURE() << "no listing";
  } else if (const auto lines = Lines(i); c.same) {
    EXPECT_TRUE(lines == ref) << "not the undamaged listing";
  } else if (c.status == 0) {  // listed to its end: the results set summary closes it
    auto at = std::find(lines.begin(), lines.end(), "*** R E S U L T S   S E T    S U M M A R Y  ***") - lines.begin();
    ASSERT_LE(at + 4, lines.size());
    EXPECT_EQ(lines[size_t(at) + 2], "SET No    Description");
    for (size_t k = size_t(at) + 4; k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(0, 1), " ") << lines[k];
    EXPECT_TRUE(c.lacking.empty() || std::count(lines.begin(), lines.end(), c.lacking) == 0) << c.lacking;
  } else {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.last);
    ASSERT_LE(lines.size(), ref.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, ref.begin())) << "not the reference up to the stop";
  }
  if (!c.comment.empty()) { EXPECT_NE(ReadFileText(i.ModelFile(".LCM")).find(c.comment), std::string::npos); }
  auto after = Snapshot(i.root.path), expected = before;
  for (const std::string& written : {listingPath, i.ModelFile(".LCM")}) after.erase(written), expected.erase(written);
  EXPECT_TRUE(after == expected) << "a file other than the listing and the comment file changed";
  for (const std::string& dir : {i.root.path, i.modelDir}) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
}

// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH dropped (until the end of the test): permissions count for root too.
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

TEST(DamagedModel, OneRunPerKindOfDamage) {
  const std::string f = "orvant-in: ";
  const Case cases[] = {
      {"no .XSZ", Remove(".XSZ"), 2, f + "cannot open {M}.XSZ\n"},
      {"no BATCH.NAM", Remove("BATCH.NAM"), 2, f + "cannot open {D}/BATCH.NAM\n"},
      {".XEN a directory", Directory(".XEN"), 2, f + "cannot open {M}.XEN\n"},
      {"empty .XSZ", Text(".XSZ", ""), 2, f + "input past end of file {M}.XSZ\n"},
      {"empty BATCH.NAM", Text("BATCH.NAM", "\r\n"), 2, f + "input past end of file {D}\\BATCH.NAM\n"},
      {".G1 ending in a triple", Append(".G1", "2,1\r\n"), 2, f + "input past end of file {M}.G1\n"},
      {".MTM a directory", Directory(".MTM"), 2, f + "cannot create {M}.MTM: Is a directory\n"},
      {".LCM a directory", Directory(".LCM"), 1, f + "cannot write {M}.LCM: Is a directory\n", Reference().back()},
      {"model folder behind a file",
       [](TestInstall& i) { WriteFile(i.dataDir + "/BATCH.NAM", "\"" + i.ModelPath() + ".XSZ/F\"\r\nx\r\n\"\"\r\n"); }, 2,
       f + "cannot open {M}.XSZ/F.XSZ\n"},
      // Optional files missing, directories or empty; binary files cut short read zeros.
      {"no .L1", Remove(".L1"), 0}, {".XCO a directory", Directory(".XCO"), 0}, {"empty .ELN", Text(".ELN", ""), 0},
      {"selected .C1 missing", Remove(".C1"), 0, "", "", kC}, {"no .NSG", Remove(".NSG"), 0},
      {"cut .XEP", Cut(".XEP", 30), 0}, {"cut .XPM", Cut(".XPM", 290), 0},
      // A set record cut short by the end of the file counts as not defined.
      {"cut .NSS", Cut(".NSS", 86 + 40), 0, "", "", kAll, false, " 1         Ultimate limit state" + std::string(30, ' ')},
      // A combination or totals file without its values stops the listing quietly.
      {"empty .C1", Text(".C1", ""), 1}, {"empty .#1", Text(".#1", ""), 1},
      // Indices met while loading end the start-up with the failing index named.
      {"geometric code", Put16(".XEC", 14, 5), 2, f + "GeometricPropertyTable index 5 outside 0..4\n"},
      {"material code", Put16(".XEC", 16, 9), 2, f + "MaterialPropertyTable index 9 outside 0..3\n"},
      {"taper code", Put16(".XEC", 22, -7), 2, f + "GeometricPropertyTable index 7 outside 0..4\n"},
      {"mass past the largest number", Both(Put16(".XEL", 7, 0xB1E6), Put16(".XEL", 9, 0x7F61)), 2,
       f + "floating-point overflow in the mass totals\n"},
      {"ninth solid node", Put16(".XEN", -1, 9), 2, f + "position index 9 outside 0..8\n"},
      {"negative IC count", Put16(".XCO", 0, -1), 2, f + "IcConstantTable index -1 outside 0..-1\n"},
      {"negative group label", Append(".G1", "1,-1,2\r\n"), 2, f + "negative label -1 in {M}.G1\n"},
      // The group set is read beside the geometry: the geometry's failure still comes first.
      {"negative group label, no .XEN", Both(Append(".G1", "1,-1,2\r\n"), Remove(".XEN")), 2,
       f + "cannot open {M}.XEN\n"},
      {"selected case above MaxLoadLabel", Text(".C1", "1\r\n100,1\r\n\"x\"\r\n"), 2,
       f + "SelectedLoadCases index 100 outside 0..99\n", "", kC},
      // Indices met while listing stop the listing with the message.
      {"element node", Put16(".XEC", 0, kNodes + 1), 1, kIndexMessage, "1-G1        1  "},
      {"restrained node", Put16(".XYZ", kNodes * 14, kNodes + 1), 1, kIndexMessage, ""},
      {"solid node", Put16(".XEN", -2, kNodes + 1), 1, kIndexMessage, "25-G3      1-8  4    3    180.0080.000   "},
      {"element line data element", Append(".ELN", "ME,26,1,2,3,4,5\r\n"), 1, kIndexMessage, kEln},
      // Load entities, group entries and case files beyond their limits are skipped.
      Same("load entities", Append(".L1", "ND,32\r\nNF,0,1\r\nEP,26,1\r\nUDL,-1,5\r\nPUDL,9,1,5\r\nPUDL,1,4,5\r\n")),
      Same("group labels", Append(".G1", "2,32,1\r\n1,26,1\r\n3,3,1\r\n")),
      Same("case above MaxLoadLabel", Text(".L100", "LDESC x\r\nNF,1,1\r\n")),
      // Capacities: 502 load items (config.ini's floor) + 2 per table; at the limit and one beyond.
      {"504 nodal loads", Append(".L1", Times("NF,1,1\r\n", 504)), 0},
      {"505 nodal loads", Append(".L1", Times("NF,1,1\r\n", 505)), 1, kIndexMessage, kRule, kAll, false, "",
       "Self weight of the frame and pipe"},  // the failing case's comments written
      Same("capacity 32767", Text("config.ini", Config("32763", "99"))),
      {"capacity 32768", Text("config.ini", Config("32764", "99")), 1},
      Same("MaxLoadLabel 32766", Text("config.ini", Config("0", "32766"))),
      {"MaxLoadLabel 2, raised to 99", Both(Text("config.ini", Config("0", "2")), Text(".L99", "COM Case 99\r\n")), 0, "",
       "", kAll, false, "", "Case 99"},
      {"MaxLoadLabel 32767", Text("config.ini", Config("0", "32767")), 1, "",
       " 4         Support settlement and foundation pressure                    ****       ****       ****"},
      {"model size maxima", EmptyModel(Size("32766,0,32767,32766,32767,32767,32767")), 0},
      {"elements and springs past 32767", EmptyModel(Size("32766,1,1,1,1,1,1")), 2, f + "16-bit overflow: 32768\n"},
      // A 16-bit overflow in a value read at the start-up names the file; inside the listing it stops it quietly.
      {".XSZ value", Text(".XSZ", Size("25,2,31,10,32768,3,2")), 2, f + "{M}.XSZ: " + kOver},
      {"config entry 6", Text("config.ini", Config("0", "32768")), 2, f + "{D}\\config.ini: " + kOver},
      {"selection count", Text(".C1", "32768\r\n"), 2, f + "{M}.C1: " + kOver, "", kC},
      {"group set value", Append(".G1", "2,1,32768\r\n"), 2, f + "{M}.G1: " + kOver},
      {"combination count", Text(".C1", "32768\r\n"), 1},
      {"combination case", Text(".C2", "1\r\n32768,1\r\n\"x\"\r\n"), 1, "",
       " 1         Ultimate: dead + imposed                                    0.000E+00 -2.548E+05  0.000E+00"},
      {"load case node", Append(".L1", "ND,32768\r\n"), 1, "", kRule},
      {"element line data", Append(".ELN", "ME,32768\r\n"), 1, "", kEln},
      // A coordinate that is not a number stops the listing quietly; text in a numeric field reads as 0.
      {"NaN coordinate", Both(Put16(".XYZ", 2, 0), Put16(".XYZ", 4, 0x7FC0)), 1, "", "1-G1        0 "},
      Same("config.ini text", Text("config.ini", Config("many", "lots"))),
      Same("load case text", Append(".L1", "NF,abc,5\r\nND,x1,1\r\n")),
      {"combination factor text", Text(".C1", "2\r\n1,abc\r\n2,\"2\"\r\n\"Ultimate\"\r\n"), 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(DamagedModel, UnreadableFilesAndModelDirectory) {
  PermissionsCount permissions;
  auto unreadable = [](std::string ext) { return [ext](TestInstall& i) { fs::permissions(i.ModelFile(ext), {}); }; };
  TestInstall probe;
  CopyExample(probe), unreadable(".XYZ")(probe);
  if (std::ifstream(probe.ModelFile(".XYZ")).is_open()) GTEST_SKIP() << "files stay readable for this user";
  Check({".XYZ", unreadable(".XYZ"), 2, "orvant-in: cannot open {M}.XYZ\n"});
  Check({".L1", unreadable(".L1"), 1});
  Check({".ECI", unreadable(".ECI"), 1, "", "24-G2        0.050  120.000    0.003 1100.000    0.001"});
  Check({".LCM", Both(Text(".LCM", ""), unreadable(".LCM")), 1});
  Check({"model folder closed", DirMode(fs::perms::none), 2, "orvant-in: cannot open {M}.XSZ\n"});
  // A folder entered but not listed: its files opened by their names, those found by a search (".WIN") not.
  const auto unlistable = fs::perms::owner_write | fs::perms::owner_exec;
  Check({"model folder unlistable", DirMode(unlistable), 0, "", "", kAll, false, "FRAME.UM1"});
  // Folders on the way to the model and the data folder entered by their names alone.
  Check(Same("installation unlistable", DirMode(unlistable, true)));
}

TEST(SharedFolder, LinksInAModelFolderOthersShare) {
  const std::string f = "orvant-in: ", key = "-----BEGIN PRIVATE KEY-----";
  const std::string behind = f + "not written: {R}/SHARED/FRAME.MTM lies behind a symbolic link named in another letter case\n";
  auto outside = [&](std::string ext) { return LinkTo(ext, "outside/id_rsa", key + "\nMIIEvQIBADANBgkqhkiG9w0\n"); };
  auto warned = [&](std::string n) { return f + "warning: {M}" + n + " not copied: it links outside the model's directory\n"; };
  auto linked = [&](std::string ext) { return f + "not written: {M}" + ext + " is a symbolic link\n"; };
  const Case cases[] = {
      // Never written through a link: to someone's file elsewhere, or dangling (the run would create "new").
      {".MTM to a file elsewhere", LinkTo(".MTM", "outside/bashrc", "alias ll='ls -l'\n"), 2, linked(".MTM")},
      {".MTM dangling", LinkTo(".MTM", "outside/new", ""), 2, linked(".MTM")},
      {".LCM dangling", LinkTo(".LCM", "outside/new", ""), 2, linked(".LCM")},
      // The model reached through a link in the installation's root: named as it is, the user chose it.
      {"SHARED", Through("SHARED"), 0}, {"shared", Through("shared"), 2, behind},
      // A copy linking outside the model's directory left out, warned of once (".WIN" is copied twice), odd names too.
      {".dc1 outside", outside(".dc1"), 0, warned(".dc1"), "", kAll, false, key},
      {".WIN outside", outside(".WIN"), 0, warned(".WIN"), "", kAll, false, key},
      {".ELN outside", outside(".ELN"), 0, warned(".ELN"), "", kAll, false, key},
      {"odd name outside", outside(".UM\n\x1b[2J"), 0, warned(".UM??[2J"), "", kAll, false, key},
      // One linking to the file's own bytes in a subdirectory of the model's is copied as before.
      Same(".UM1 kept aside", KeptAside(".UM1")), Same(".ECI kept aside", KeptAside(".ECI")),
  };
  for (const Case& c : cases) Check(c);
}
